// The transmitters' data on the АКА pages: the header's blocks and software pages, the
// insulation table and the line filter's rule.
#pragma once

#include "AkaPageProv22.h"
#include "AkaPageProv41.h"
#include "AkaPageProv82.h"

namespace aka {

CBlocksSheetRule TransmitterBlocksSheet();
plat::DialogTemplate TransmitterSoftwareSheet();
// All four places judged, the input circuits in the third row.
CAkaInsulationRule TransmitterInsulation();
// The HF multimeter's reading held at 10 µV; the band's refusal is the transmitters' string.
CLineFilterRule TransmitterLineFilter();

}  // namespace aka
