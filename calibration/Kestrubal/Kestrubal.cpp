// Go's start and end around the calibrator's port, the wizard's states and the calibration run.
#include "Kestrubal.h"

#include "CalibrationLog.h"
#include "CalibratorProtocol.h"
#include "Kestrubalstep0.h"
#include "Kestrubalstep1.h"
#include "Kestrubalstep3_1.h"
#include "Kestrubalstep5.h"
#include "VerificationRun.h"
#include "MeasurementHelpers.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>

namespace kestrubal {

namespace {

// Runs the wizard between opening and closing the calibrator's port. RunWizard is a state machine:
// each Choose function shows a step dialog and returns the next state, and the two run states
// return to the step that started them. HandOver carries the limit, band and mode members into and
// out of each dialog. RunCalibration goes through the chosen limit bits, and CalibrateLimit opens
// one run dialog for each and writes its part of the log.
constexpr char kEndTime[] = "окончание %H:%M:%S %d %B %Y \n";

// The log line of each limit bit 1..16.
const char* const kLimitLines[16] = {
    "калибровка 10 мВ \n",           "калибровка 10 мВ широкополосник \n", "калибровка 100 мВ < 10% \n",
    "калибровка 100 мВ \n",          "калибровка 100 мВ широкополосник \n", "калибровка 1 В < 10% \n",
    "калибровка 1 В \n",             "калибровка 1 В широкополосник \n",   "калибровка 1 В префильтр \n",
    "калибровка 10 В < 10%\n",       "калибровка 10 В\n",                  "калибровка 10 В широкополосник \n",
    "калибровка 10 В префильтр \n",  "калибровка 100 В < 10%\n",           "калибровка 100 В\n",
    "калибровка 100 В широкополосник \n",
};

}  // namespace

void CKestrubal::RunWizard()
{
    const CCalibratorProtocol calibrator(Host());
    if (calibrator.Open() == 0) {
        // The reset doubles as a test of the port: if it cannot be written, the wizard does not
        // start, and this path closes the port itself before leaving.
        if (calibrator.Write("R") != 0) {
            ShowNotice(calibframe::Notice::portWriteFailure);
            calibrator.Close();
            return;
        }
        ShowNotice(calibframe::Notice::calibratorInit);
        m_nLimit = 0;
        m_nBand = 1;
        m_nMode = 1;
        int state = kStateChoice, step = 1;
        // The masks live outside the loop because one state fills them and another uses them.
        uint32_t limitMask = 0xFFFFFFFF;
        uint32_t pointMasks[kVerificationGroups] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
        int checkReply = 1;
        while (state != 0) {
            switch (state) {
            case kStateChoice:
                state = ChooseWork(step);
                ++step;
                break;
            case kStateLimits:
                state = ChooseLimits(step, limitMask);
                // Keeps the step number in line with the dialogs: the choice is step 1 and the
                // limits step 2. "Назад" returns to 1; OK moves to 3, and the run state takes it
                // back to 2 before the limits are shown again.
                step += state == kStateChoice ? -1 : 1;
                break;
            case kStateCalibration:
                RunCalibration(limitMask);
                state = kStateLimits;
                --step;
                break;
            case kStateVerificationPoints:
                state = ChooseVerificationPoints(step, pointMasks, checkReply);
                step += state == kStateChoice ? -1 : 1;
                break;
            case kStateVerification:
                CVerificationRun(*this, Host(), checkReply).Run(pointMasks);
                state = kStateVerificationPoints;
                --step;
                break;
            // A state with no case of its own ends the loop, so a new state needs its case here.
            default:
                state = 0;
            }
        }
    }
    ShowNotice(calibframe::Notice::pauseShort);
    calibrator.Close();
}

// The step number and the three hand-over values in (the first under the step's own name),
// the dialog run, the values back after IDOK.
template <class Step>
bool CKestrubal::HandOver(Step& dialog, int Step::*first, int step)
{
    dialog.m_nStep = step;
    // The member pointer is there because step 0 keeps its value in m_nChoice, while the other
    // steps call theirs m_nLimit.
    dialog.*first = m_nLimit;
    dialog.m_nBand = m_nBand;
    dialog.m_nMode = m_nMode;
    // Any other ending leaves the wizard's values as they were, and the callers turn false into
    // state 0, which ends the wizard.
    if (dialog.DoModal() != plat::IDOK)
        return false;
    m_nLimit = dialog.*first;
    m_nBand = dialog.m_nBand;
    m_nMode = dialog.m_nMode;
    return true;
}

int CKestrubal::ChooseWork(int step)
{
    CKestrubalstep0 dialog;
    if (!HandOver(dialog, &CKestrubalstep0::m_nChoice, step))
        return 0;
    // After step 0 m_nLimit holds the radio choice, not a limit: 0 is calibration, and anything
    // else, including -1 for no choice, leads to verification.
    return m_nLimit != 0 ? kStateVerificationPoints : kStateLimits;
}

int CKestrubal::ChooseLimits(int step, uint32_t& limitMask)
{
    CKestrubalstep1 dialog;
    if (!HandOver(dialog, &CKestrubalstep1::m_nLimit, step))
        return 0;
    limitMask = dialog.m_nLimitMask;
    // "Назад" must also end the dialog with IDOK to get here; m_bBack is what tells it from
    // "Дальше".
    return dialog.m_bBack ? kStateChoice : kStateCalibration;
}

int CKestrubal::ChooseVerificationPoints(int step, uint32_t (&pointMasks)[4], int& checkReply)
{
    CKestrubalstep5 dialog;
    // Set before the dialog runs, so the box shows the earlier choice when step 5 is opened again.
    dialog.m_bCheckReply = checkReply;
    if (!HandOver(dialog, &CKestrubalstep5::m_nLimit, step))
        return 0;
    // Copies the whole of the dialog's array, which must therefore not be longer than the four
    // masks received here.
    std::copy(std::begin(dialog.m_nPointMask), std::end(dialog.m_nPointMask), pointMasks);
    checkReply = dialog.m_bCheckReply;
    return dialog.m_bBack ? kStateChoice : kStateVerification;
}

void CKestrubal::RunCalibration(uint32_t limitMask)
{
    const int device = Host().App().m_pVirtualPribor->m_nDeviceNumber;
    const CCalibrationLog log(device);
    log.Append("\n[Автоматическая калибровка с помощью калибратора Н5-3]\n");
    log.Append(plat::Format("[Номер Земила - %d ]\n", device));
    log.AppendTime(CCalibrationLog::kStartTime);
    for (int bit = 1; bit <= 16; ++bit) {
        // Tested before each of the sixteen bits, chosen or not, so a link lost during one limit
        // ends the run before the next. The break still reaches the closing lines of the log.
        if (Host().Frame().m_bLinkOn == 0) {
            log.Append("Земил не подключен !!!\n");
            ShowNotice(calibframe::Notice::notConnected);
            log.Append(CCalibrationLog::kDashLine);
            break;
        }
        if (halvorsk::GetBit(limitMask, bit) && !CalibrateLimit(bit, log))
            break;
    }
    log.Append(CCalibrationLog::kDashLine);
    log.AppendTime("окончание калибровки %H:%M:%S %d %B %Y \n");
}

bool CKestrubal::CalibrateLimit(int bit, const CCalibrationLog& log)
{
    CKestrubalstep3_1 run(Host(), log);
    log.Append(CCalibrationLog::kDashLine);
    // The bit is translated by step 1's table: bit 3, "100 мВ < 10%", runs as limit 5 with mode 1.
    // kLimitLines must keep the same order as that table, or the log would name another limit.
    run.m_nLimit = CKestrubalstep1::LimitOfBit(bit);
    run.m_nBand = 1;
    run.m_nMode = CKestrubalstep1::ModeOfBit(bit);
    log.Append(kLimitLines[bit - 1]);
    log.AppendTime(CCalibrationLog::kStartTime);
    // The dialog's result is not used; only m_bStopAll, read below, keeps the following limits
    // from running.
    run.DoModal();
    ShowNotice(calibframe::Notice::pauseLong);
    // Written before the stop is examined, so a limit that was cut short has its end time too.
    log.AppendTime(kEndTime);
    if (!run.m_bStopAll)
        return true;
    log.Append("Выход по заявке пользователя \n");
    return false;
}

}  // namespace kestrubal
