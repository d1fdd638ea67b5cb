// Drusqual: the level calibration of the LF generator against the operator's reference
// voltmeter, its 5 V and 75 V ranges apart. The wizard chooses the range (step 1, absent on
// instruments with only the 5 V range), shows the connection scheme (step 2) and runs the
// range's grid (step 3), storing each accepted coefficient in the host's LF generator record.
#pragma once

#include "CalibrationMain.h"

namespace drusqual {

class CDrusqual : public calibframe::CCalibrationMain {
public:
    // 0 the 5 V range, 1 the 75 V range.
    int m_nRange = 0;

protected:
    void RunWizard() override;
};

}  // namespace drusqual
