// Ubrennol: the calibration of the selective voltmeter, one limit at a time, with the
// instrument's own HF generator as the source, with a signal the operator applies, of the
// wide-band voltmeter, or of the zero. The wizard chooses the limit and the mode (step 1),
// shows the connection scheme (step 2, not for the zero calibration) and opens the run dialog.
#pragma once

#include "CalibrationMain.h"

namespace ubrennol {

class CUbrennol : public calibframe::CCalibrationMain {
public:
    // The wizard's hand-over values.
    int m_nLimit = 2;
    int m_nBand = 1;
    int m_nMode = 0;  // 0 own HF generator, 1 manual, 2 wide-band voltmeter, 3 zero

    enum : int { kStateSettings = 1, kStateScheme = 2, kStateRun = 3 };

protected:
    void RunWizard() override;
};

}  // namespace ubrennol
