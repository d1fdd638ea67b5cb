// Bristmere: the calibration of the LF generator's master oscillator against the operator's reference
// frequency meter on the generator's output.
#pragma once

#include "CalibrationMain.h"

namespace bristmere {

class CBristmere : public calibframe::CCalibrationMain {
protected:
    void RunWizard() override;
};

}  // namespace bristmere
