// Varquent: the level calibration of the HF generator against the operator's reference
// voltmeter. The wizard chooses the output on two-frequency instruments (step 1), shows the
// connection scheme (step 2) and runs the grid of frequencies × levels (step 3), storing each
// accepted coefficient in the host's HF generator record.
#pragma once

#include "CalibrationMain.h"

namespace varquent {

class CVarquent : public calibframe::CCalibrationMain {
public:
    // 0 the main output, 1 the additional one.
    int m_nOutput = 0;

protected:
    void RunWizard() override;
};

}  // namespace varquent
