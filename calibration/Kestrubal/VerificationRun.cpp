// The verification run and its points.
#include "VerificationRun.h"

#include "Kestrubal.h"
#include "Kestrubalstep5_2.h"
#include "MeasurementHelpers.h"
#include "Wait.h"
#include "ZemilMessages.h"
#include "platform/text.h"
#include "platform/window.h"

#include <QProgressBar>

#include <cmath>
#include <memory>
#include <utility>

namespace kestrubal {

namespace {

// The progress notice of one point, shown and destroyed with the point.
struct ProgressNotice {
    explicit ProgressNotice(CKestrubal& main) : dialog(new CKestrubalstep5_2(main)) {}
    // Runs on every way out of MeasurePoint, so the window also goes when a point is abandoned.
    ~ProgressNotice()
    {
        dialog->DestroyWindow();
        delete dialog;
    }
    // A copy would destroy and delete the same dialog a second time.
    ProgressNotice(const ProgressNotice&) = delete;
    ProgressNotice& operator=(const ProgressNotice&) = delete;

    void Show(int position) const
    {
        dialog->m_pProgress->setValue(position);
        dialog->UpdateData(plat::FALSE);
    }

    CKestrubalstep5_2* dialog;
};

}  // namespace

// Members are built in the order the header declares them: the log needs the device number and the
// protocol needs the log, so that order must stay. The main object and the host are held by
// reference and must outlive the run.
CVerificationRun::CVerificationRun(CKestrubal& main, const CPluginHost& host, int checkReply, std::string templatePath)
    : m_main(main),
      m_host(host),
      m_bCheckReply(checkReply),
      m_nDevice(host.App().m_pVirtualPribor->m_nDeviceNumber),
      m_strTemplatePath(std::move(templatePath)),
      m_log(m_nDevice, CCalibrationLog::Work::verification),
      m_calibrator(host),
      m_protocol(m_log)
{
}

bool CVerificationRun::Run(const uint32_t (&pointMasks)[kVerificationGroups])
{
    // An interrupted run leaves the flag set, and the next one would end after its first point.
    m_main.m_bStop = 0;
    m_log.Append("\n[Автоматическая поверка Земила с помощью калибратора Н5-3]\n");
    m_log.Append(plat::Format("[Номер Земила - %d ]\n", m_nDevice));
    m_log.AppendTime(CCalibrationLog::kStartTime);
    // Nothing has been switched on yet, so this exit only closes the log.
    if (!m_protocol.Open(m_strTemplatePath, m_nDevice)) {
        m_log.Append(CCalibrationLog::kDashLine);
        m_log.AppendTime("окончание поверки %H:%M:%S %d %B %Y \n");
        return false;
    }
    // Starting values for SwitchVoltmeterOn; MeasurePoint replaces them with each point's own
    // range and band.
    m_main.m_nLimit = 1;
    m_main.m_nBand = 3;
    m_calibrator.Write("R");
    m_main.ShowNotice(calibframe::Notice::calibratorInit);
    SwitchVoltmeterOn();
    for (int k = 0; k < kVerificationPoints; ++k) {
        if (!PointChosen(pointMasks, k))
            continue;
        MeasurePoint(k);
        // The flag is asked instead of MeasurePoint's result, so a stop during the pause after a
        // finished point ends the loop too.
        if (Stopped())
            break;
    }
    // Reached after a stop as well: the voltmeter is turned off and the points written so far are
    // saved.
    SelV(CMD_OFF, CMD_OFF);
    SelV(CMD_OUTPUT_OFF, 0);
    m_log.Append(CCalibrationLog::kDashLine);
    m_log.AppendTime("окончание поверки %H:%M:%S %d %B %Y \n");
    m_protocol.SaveAndClose(m_nDevice);
    return true;
}

void CVerificationRun::SwitchVoltmeterOn() const
{
    halvorsk::tagSELV_W& request = *m_host.App().m_pSelVW;
    // Bands count from 1 in the table and from 0 in the request, so band 3 is sent as 2.
    request.m_nAux1 = m_main.m_nBand - 1;
    request.m_nRange = m_main.m_nLimit;
    request.m_dFreq = 1000.0;
    request.m_nAux4 = m_host.App().m_pSetup->m_nTizm[3];
    m_host.ToFrame().SelV(CMD_ON, static_cast<const void*>(&request));
    SelV(CMD_OUTPUT_ON, 0);
    halvorsk::Wait(5.0);
}

bool CVerificationRun::MeasurePoint(int k)
{
    const VerificationPoint& point = VerificationPointAt(k);
    m_main.m_nLimit = point.range;
    m_main.m_nBand = point.band;
    // The notice lives as long as this call, and its button sets the flag that Stopped reads.
    const ProgressNotice progress(m_main);
    CKestrubalstep5_2& dialog = *progress.dialog;
    dialog.m_strText1 = plat::Format("Частота %s , полоса %s ", point.frequencyText, point.bandText);
    dialog.m_strText4 = plat::Format("Предел %s, напряжение %s", point.limitText, point.voltageText);
    dialog.CreateModeless();
    dialog.m_pProgress->setRange(0, 100);
    progress.Show(0);
    m_log.Append(CCalibrationLog::kDashLine);
    m_log.Append(dialog.m_strText1 + "\n");
    m_log.Append(dialog.m_strText4 + "\n");
    m_log.AppendTime(CCalibrationLog::kStartTime);
    std::vector<double> valid;
    // If no read takes place the value stays negative, which WritePoint shows as dashes.
    double lastRead = -9999.0;
    // The order matters: the signal is set before the voltmeter is tuned to it, and tuned before
    // it is read. A failing step skips the rest, so the point's cell is not written.
    if (!SetCalibrator(point, dialog) || !TuneVoltmeter(point) || !TakeReadings(k, dialog, valid, lastRead))
        return false;
    m_protocol.WritePoint(k, CVerificationProtocol::ReportedReading(valid, lastRead, point.nominal));
    m_main.ShowNotice(calibframe::Notice::pauseShort);
    m_log.AppendTime("окончание %H:%M:%S %d %B %Y \n");
    m_log.Append(CCalibrationLog::kDashLine);
    return true;
}

bool CVerificationRun::SetCalibrator(const VerificationPoint& point, CKestrubalstep5_2& dialog) const
{
    // The table's volts and hertz become millivolts and kilohertz: 0.0015 V at 300000 Hz is sent
    // as 1.5 and 300.
    const double u = point.nominal * 1000.0, f = point.frequency / 1000.0;
    const std::string voltage = CCalibratorProtocol::VerificationVoltageCommand(u);
    const std::string frequency = CCalibratorProtocol::VerificationFrequencyCommand(f);
    // The reply is checked only if the user left that option on; the predicate lets a stop break
    // off the wait.
    CCalibratorProtocol::Confirmation how{1.0, m_bCheckReply != 0, [this] { return Stopped(); }};
    how.beforeLook = [&dialog](int pass, int look) {
        // A pass weighs 50 looks and 500 looks fill the bar: pass 3, look 25 gives (100 + 25) *
        // 100 / 500 = 25.
        dialog.m_pProgress->setValue(((pass - 1) * 50 + look) * 100 / 500);
        dialog.UpdateData(plat::FALSE);
    };
    // The callbacks hold references to this function's locals and to the dialog, so they may be
    // used only during the Set call below.
    how.afterLook = [&](int pass, int look, const std::string& reply, bool confirmed) {
        dialog.m_strText2 = reply.empty()
            ? plat::Format("---нет отклика от калибратора, %d, %d", pass, look)
            : plat::Format("%sотправили %s%s, получили %s, %d, %d", confirmed ? "+++" : "---", voltage.c_str(),
                           frequency.c_str(), reply.c_str(), pass, look);
        dialog.UpdateData(plat::FALSE);
    };
    // Only a stop abandons the point; after any other result the voltmeter is tuned and read.
    return m_calibrator.Set(voltage, frequency, u, f, how) != CCalibratorProtocol::Setting::stopped;
}

bool CVerificationRun::TuneVoltmeter(const VerificationPoint& point) const
{
    const double t = MeasureTime();
    SelV(CMD_SET_RANGE_U, point.range);
    // The time is in ms and the wait in seconds, so dividing by 200 waits five measurement times:
    // 200 ms gives 1 s. After the frequency command the wait is five times longer, 5 s. A stop is
    // noticed only after all three waits.
    halvorsk::Wait(t / 200.0);
    SelV(CMD_SET_BAND, point.band - 1);
    halvorsk::Wait(t / 200.0);
    m_host.ToFrame().SelV(CMD_SET_FREQ_HF, Hertz{point.frequency});
    halvorsk::Wait(5.0 * t / 200.0);
    return !Stopped();
}

bool CVerificationRun::TakeReadings(int k, CKestrubalstep5_2& dialog, std::vector<double>& valid,
                                    double& lastRead) const
{
    const double scale = ScaleOfPoint(k), nominal = VerificationPointAt(k).nominal;
    const char* unit = UnitOfPoint(k);
    dialog.m_strText3.clear();
    for (int r = 0; r < kReadingPasses; ++r) {
        // Each pass makes up to ten tries and ends at its first valid reading, so there are at
        // most 100 reads and ten valid values. A pass without a valid one adds nothing.
        for (int q = 0; q < 10; ++q) {
            // SendMessage returns after the frame has handled the timer tick, so that work is done
            // before the reading is requested.
            plat::SendMessage(m_host.FrameWindow(), plat::WM_TIMER, m_host.Frame().m_nScanTimer, 0);
            // Runs from 1 to 100; pass 3, try 1, both counted from 0, gives 32. The bar jumps
            // ahead when a pass ends early.
            dialog.m_pProgress->setValue(r * 10 + q + 1);
            dialog.UpdateData(plat::FALSE);
            dialog.m_pProgress->repaint();
            SelV(CMD_READ_U, 0);
            // A stop here discards the point's readings, as the caller returns without writing
            // them.
            if (!WaitAndCheck(MeasureTime() / 200.0))
                return false;
            lastRead = m_host.ToFrame().Reading(UM_SELV, CMD_READ_U);
            // Values of -1 and below mean no valid reading; lastRead still keeps them for the case
            // that none follows.
            if (lastRead <= -1)
                continue;
            m_log.Append(plat::Format("+U[%d] = %0.5f %s\n", int(valid.size()), lastRead * scale, unit));
            valid.push_back(lastRead);
            dialog.m_strText3 += plat::Format(" %0.2f;", lastRead * scale);
            // The protocol's own choice is applied to the readings so far, so the notice shows
            // what would be written if no more came.
            dialog.m_strText2 = plat::Format("макс отклонение %0.5f %s",
                                             CVerificationProtocol::ReportedReading(valid, lastRead, nominal) * scale,
                                             unit);
            dialog.UpdateData(plat::FALSE);
            break;
        }
    }
    return true;
}

bool CVerificationRun::WaitAndCheck(double seconds) const
{
    halvorsk::Wait(seconds);
    return !Stopped();
}

bool CVerificationRun::Stopped() const { return m_main.m_bStop != 0; }

void CVerificationRun::SelV(int code, int value) const { m_host.ToFrame().SelV(code, value); }

// Takes the same setup entry that SwitchVoltmeterOn sends to the voltmeter, so the waits match its
// setting.
double CVerificationRun::MeasureTime() const { return halvorsk::GetTime(m_host.App().m_pSetup->m_nTizm[3]); }

}  // namespace kestrubal
