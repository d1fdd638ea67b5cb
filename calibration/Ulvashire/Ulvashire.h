// Ulvashire: the calibration of the operating-current source (the adjustable DC voltage source,
// 0..250 V or 0..15 V by model) against the operator's reference voltmeter. The wizard opens on
// the connection scheme (step 1, the instrument's choice, only through "Назад") and runs one row
// of five voltages, storing each accepted coefficient in the host's operating-current record.
#pragma once

#include "CalibrationMain.h"

namespace ulvashire {

class CUlvashire : public calibframe::CCalibrationMain {
public:
    // 0 voltmeter, 1 ammeter.
    int m_nInstrument = 0;

protected:
    void RunWizard() override;
};

}  // namespace ulvashire
