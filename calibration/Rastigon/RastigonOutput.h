// Rastigon's reading dialog: the frame's reading output dialog on template 1205, reading the HF
// multimeter; the signal is always alternating at 400 kHz ± 10 %.
#pragma once

#include "DlgOutputForCalibration.h"

namespace rastigon {

const calibframe::OutputDialogVariant& RastigonOutput();

}  // namespace rastigon
