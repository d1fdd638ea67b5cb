// The rules of Dastrel's point pages on the first line's bodies, one function a page (the page's
// number): the dialog, the grid, the caption, the meters and what else the page shows.
#pragma once

#include "FrequencyPointPage.h"
#include "MeterPointPage.h"
#include "OutputPowerPage.h"

namespace dastrel {

CMeterPointRule MeterRule51();
CMeterPointRule MeterRule52();
CMeterPointRule MeterRule53();
CFrequencyPointRule FrequencyRule61();
COutputPowerRule OutputPowerRule71();

}  // namespace dastrel
