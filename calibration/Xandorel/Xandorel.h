// Xandorel: the calibration of the HF generator's master oscillator against the operator's reference
// frequency meter on the generator's output. On the wide-band model the one oscillator clocks
// the LF generator and the meters too, and the coefficient is stored for them as well.
#pragma once

#include "CalibrationMain.h"

namespace xandorel {

class CXandorel : public calibframe::CCalibrationMain {
protected:
    void RunWizard() override;
};

}  // namespace xandorel
