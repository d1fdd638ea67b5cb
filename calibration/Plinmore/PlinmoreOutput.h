// Plinmore's reading dialog: the frame's reading output dialog on template 1213, reading the LF
// multimeter, with the quantity label and the polarity warning of the "+" calibration.
#pragma once

#include "DlgOutputForCalibration.h"

namespace plinmore {

const calibframe::OutputDialogVariant& PlinmoreOutput();

}  // namespace plinmore
