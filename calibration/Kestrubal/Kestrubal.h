// Kestrubal: the automatic calibration of the selective voltmeter (and the wide-band one)
// against the external voltage calibrator on the host's port. Go opens the calibrator's port
// and resets the calibrator, then the wizard chooses calibration (step 0) and the limits
// (step 1), and the calibration run opens the run dialog once per chosen limit, writing the
// day's log; the port closes when the wizard ends.
#pragma once

#include "CalibrationMain.h"

#include <cstdint>

namespace kestrubal {

class CCalibrationLog;

class CKestrubal : public calibframe::CCalibrationMain {
public:
    int m_nLimit = 0;
    int m_nBand = 1;
    int m_nMode = 1;

    // The wizard's states.
    enum : int { kStateChoice = 21, kStateLimits = 1, kStateCalibration = 4, kStateVerificationPoints = 22 };

protected:
    void RunWizard() override;

private:
    template <class Step>
    bool HandOver(Step& dialog, int Step::*first, int step);
    // 21: step 0; the next state, or 0 to leave.
    int ChooseWork(int step);
    // 1: step 1; the next state, or 0 to leave.
    int ChooseLimits(int step, uint32_t& limitMask);
    // 4: the run dialog once for every chosen limit, with the log.
    void RunCalibration(uint32_t limitMask);
    // One limit's run; false: "Стоп всех калибровок".
    bool CalibrateLimit(int bit, const CCalibrationLog& log);
};

}  // namespace kestrubal
