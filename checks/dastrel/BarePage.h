// A measuring page of Dastrel that takes and gives back its cells without a measurement of its
// own (the first line's bare page on the Dastrel family's ids).
#pragma once

#include "BareMeasuringPage.h"

namespace dastrel {

using CBarePage = CBareMeasuringPage;

}  // namespace dastrel
