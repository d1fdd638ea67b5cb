// Kestrubal: the automatic calibration and verification of the selective voltmeter (and the
// calibration of the wide-band one) against the external voltage calibrator on the host's port.
// Go opens the calibrator's port and resets the calibrator, then the wizard chooses calibration
// or verification (step 0); the calibration run opens the run dialog once per limit chosen in
// step 1, the verification run measures the points chosen in step 5 and fills the protocol;
// both write the day's log; the port closes when the wizard ends.
#pragma once

#include "CalibrationMain.h"

#include <cstdint>

namespace kestrubal {

class CCalibrationLog;
class CVerificationRun;

class CKestrubal : public calibframe::CCalibrationMain {
public:
    int m_nLimit = 0;
    int m_nBand = 1;
    int m_nMode = 1;
    int m_bStop = 0;  // "Прервать" of the verification's progress notice

    // The wizard's states.
    enum : int {
        kStateChoice = 21,
        kStateLimits = 1,
        kStateCalibration = 4,
        kStateVerificationPoints = 22,
        kStateVerification = 24,
    };

protected:
    void RunWizard() override;

private:
    template <class Step>
    bool HandOver(Step& dialog, int Step::*first, int step);
    // 21: step 0; the next state, or 0 to leave.
    int ChooseWork(int step);
    // 1: step 1; the next state, or 0 to leave.
    int ChooseLimits(int step, uint32_t& limitMask);
    // 22: step 5; the next state, or 0 to leave.
    int ChooseVerificationPoints(int step, uint32_t (&pointMasks)[4], int& checkReply);
    // 4: the run dialog once for every chosen limit, with the log.
    void RunCalibration(uint32_t limitMask);
    // One limit's run; false: "Стоп всех калибровок".
    bool CalibrateLimit(int bit, const CCalibrationLog& log);

    friend class CVerificationRun;  // its notices
};

}  // namespace kestrubal
