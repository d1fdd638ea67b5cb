// Yspervin: the calibration of the master oscillator of the multimeters and the selective
// voltmeter: the instrument's HF multimeter measures its HF generator, and the operator turns
// the coefficient until the corrected reading shows the nominal frequency.
#pragma once

#include "CalibrationMain.h"

namespace yspervin {

class CYspervin : public calibframe::CCalibrationMain {
protected:
    void RunWizard() override;
};

}  // namespace yspervin
