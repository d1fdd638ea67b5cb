// The master-oscillator calibrations started from the mode tree of a host on the emulator, whose
// oscillators run off their nominal ("clock hf|lf|meter 1.000002"). The answerer plays the
// operator: it reads the generator's frequency from the emulator as from the reference
// frequency meter (or the HF multimeter's reading the dialog shows) and types the coefficient
// that brings it to the nominal. The coefficient lands in the host's tagZGEN, goes through the
// file dialog into a coefficient file, is read back and corrects the instrument afterwards.
#include "FrameOnEmulator.h"
#include "commands/SourceCommands.h"

#include "ClockCalibrationRun.h"
#include "CoefficientTestApp.h"
#include "DlgOutputAdjustment.h"
#include "Wait.h"
#include "views/LeftView.h"
#include "platform/clock.h"

#include <cmath>

namespace clock_calibrations_host_test {

constexpr unsigned ID_MODE_ZGEN_HF = 32814, ID_MODE_ZGEN_LF = 32815, ID_MODE_ZGEN_METERS = 32820;
constexpr unsigned IDD_SCHEME = 1201, IDD_RUN = 1202, IDD_ADJUSTMENT = 1203;
constexpr int IDC_READING = 1112, IDC_COEF = 1115;
constexpr int kOneSecond = 23438;  // the meter's time code of 1 s

class ClockCalibrationInHost : public FrameOnEmulator {
protected:
    // oldModel: the instrument before the wide HF band, whose tree has all three calibrations.
    void Start(const char* com, const char* wiringLine, bool oldModel)
    {
        StartOnEmulator(com, oldModel ? std::vector<std::string>{"--model", "old-hf"} : std::vector<std::string>{});
        ASSERT_EQ(m_app->m_pSetup->m_bNewHF25, oldModel ? 0 : 1);
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse(wiringLine));
        m_emulator.Model().SetWiring(wiring);
        m_file = (m_folder / ("Z" + std::to_string(m_app->m_pVirtualPribor->m_nDeviceNumber.Get()) + "_zgen.cfg")).string();
    }
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<calibframe::CClockCalibrationRun&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    // The scheme, the run started and saved afterwards, the operator's adjustment: the
    // coefficient typed as k × nominal / seen until the reference shows the nominal within
    // `within` (relative); the file dialog answered with the coefficient file.
    void Calibrate(unsigned mode, const std::function<double(plat::CDialog&)>& reference, double within,
                   const std::string& picture)
    {
        m_answerer.Dialog(IDD_SCHEME).End(plat::IDOK, "host_dialog_1201_" + picture + ".png");
        m_answerer.Dialog(IDD_RUN).Click(calibframe::CClockCalibrationRun::IDC_START).Call(WaitForTheRun)
            .Click(calibframe::CClockCalibrationRun::IDC_SAVE).End(plat::IDCANCEL);
        m_answerer.Dialog(IDD_ADJUSTMENT)
            .Call([this, reference, within](plat::CDialog& d) {
                auto& adjustment = static_cast<calibframe::CDlgOutputAdjustment&>(d);
                const double nominal = adjustment.m_dPointLevel;
                for (int turn = 0; turn < 6; ++turn) {
                    const double seen = reference(d);
                    m_seen.push_back(seen);
                    if (std::fabs(seen / nominal - 1.0) <= within)
                        return;
                    d.SetDlgItemText(IDC_COEF, QString::number(adjustment.m_dCoef * nominal / seen, 'g', 15));
                    d.SendCommand(IDC_COEF, plat::EN_KILLFOCUS);
                }
            })
            .End(plat::IDOK, "host_dialog_1203_" + picture + ".png");
        m_answerer.AnswerFile(m_file);
        m_frame->LeftView()->SendTreeCommand(mode);
        EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0);
    }
    // The reference frequency meter on a generator's output, once the output follows the last
    // setting (it changes within a while, or it is already there).
    std::function<double(plat::CDialog&)> FrequencyMeter(CWiring::Source source)
    {
        return [this, source](plat::CDialog&) {
            const double before = m_seen.empty() ? 0.0 : m_seen.back();
            double now = m_emulator.Model().SourceFrequency(source);
            for (int k = 0; k < 100 && now == before; ++k) {
                halvorsk::Wait(0.01);
                now = m_emulator.Model().SourceFrequency(source);
            }
            return now;
        };
    }
    // The coefficient record read back from the file.
    halvorsk::tagZGEN ReadBack()
    {
        CoefficientTestApp readBack;
        readBack.m_pribor.m_nDeviceNumber = m_app->m_pVirtualPribor->m_nDeviceNumber.Get();
        std::string name = m_file;
        EXPECT_EQ(readBack.LoadCoefficientFile(name, 0, 0), 1);
        return readBack.m_ZGen;
    }
    void Send(plat::UINT message, int code, plat::LPARAM value)
    {
        plat::SendMessage(m_frame->GetSafeHwnd(), message, plat::WPARAM(code), value);
    }

    std::string m_file;
    std::vector<double> m_seen;
};

// The wide-band model: the one oscillator's coefficient is stored for the LF generator and the
// meters too.
TEST_F(ClockCalibrationInHost, HfMasterOscillatorIsCalibratedSavedReadBackAndCorrectsTheGenerator)
{
    Start("COM131", "clock hf 1.000002", false);
    Calibrate(ID_MODE_ZGEN_HF, FrequencyMeter(CWiring::hfGen), 1e-8, "zgen_hf25");

    ASSERT_GE(m_seen.size(), 2u);
    EXPECT_NEAR(m_seen.front(), 2500005.0, 0.05);  // the stored 1.0 on a fast oscillator
    const double k = m_app->m_ZGen.m_dCoef[0];
    EXPECT_NEAR(k, 1 / 1.000002, 3e-8);
    EXPECT_EQ(m_app->m_ZGen.m_dCoef[1], k);
    EXPECT_EQ(m_app->m_ZGen.m_dCoef[6], k);
    const halvorsk::tagZGEN saved = ReadBack();
    for (int n : {0, 1, 6})
        EXPECT_EQ(saved.m_dCoef[n], k) << n;

    // a frequency asked for in the ordinary way now comes out right
    Send(UM_HFGEN, CMD_ON, 0);
    Send(UM_HFGEN, CMD_SET_FREQ_HF, plat::LPARAM(FrequencyParam(1000000)));
    EXPECT_NEAR(m_emulator.Model().SourceFrequency(CWiring::hfGen), 1000000.0, 0.05);
    Send(UM_HFGEN, CMD_OFF, CMD_OFF);
}

TEST_F(ClockCalibrationInHost, LfMasterOscillatorIsCalibratedAndSaved)
{
    Start("COM132", "clock lf 1.000002", true);
    Calibrate(ID_MODE_ZGEN_LF, FrequencyMeter(CWiring::lfGen), 3e-7, "zgen_lf");
    const int64_t giveUp = plat::RealMilliseconds() + 20000;
    while (plat::RealMilliseconds() < giveUp && m_frame->m_pSourceCommands->m_bLfRampRunning)
        halvorsk::Wait(0.05);  // the generator's level ramps down after the run

    const double k = m_app->m_ZGen.m_dCoef[1];
    EXPECT_NEAR(k, 1 / 1.000002, 5e-7);
    EXPECT_EQ(m_app->m_ZGen.m_dCoef[0], 1.0);
    EXPECT_EQ(ReadBack().m_dCoef[1], k);
}

// The HF multimeter's counter runs fast: the operator reads the dialog's corrected reading of
// the HF generator, and the stored coefficient then corrects the meter's frequency readings.
TEST_F(ClockCalibrationInHost, MetersMasterOscillatorMakesTheHfMultimeterFrequencyRight)
{
    Start("COM133", "clock meter 1.000002", true);
    m_app->m_pSetup->m_nTizm[2] = kOneSecond;
    std::string last;
    auto shown = [&last](plat::CDialog& d) {  // the next reading the dialog shows
        const int64_t giveUp = plat::RealMilliseconds() + 20000;
        QString text;
        double value = 0;
        while (plat::RealMilliseconds() < giveUp) {
            text = d.GetDlgItemText(IDC_READING);
            value = text.split(' ', Qt::SkipEmptyParts).value(0).toDouble();
            if (value > 0 && text.toStdString() != last)
                break;
            halvorsk::Wait(0.05);
        }
        last = text.toStdString();
        return value;
    };
    Calibrate(ID_MODE_ZGEN_METERS, shown, 1e-6, "zgen_mult");

    ASSERT_GE(m_seen.size(), 2u);
    EXPECT_NEAR(m_seen.front(), 500000 / 1.000002, 1.0);  // the counter's clock is fast
    const double k = m_app->m_ZGen.m_dCoef[6];
    EXPECT_NEAR(k, 1.000002, 1e-6);
    EXPECT_EQ(ReadBack().m_dCoef[6], k);

    // the HF multimeter's frequency reading of 500 kHz, corrected by the coefficient
    Send(UM_HFGEN, CMD_ON, 0);
    Send(UM_HFGEN, CMD_SET_FREQ_HF, plat::LPARAM(FrequencyParam(500000)));
    Send(UM_HFGEN, CMD_SET_LEVEL_HF, plat::LPARAM(LevelParam(10)));
    Send(UM_HFMULT, CMD_ON, kOneSecond);
    Send(UM_HFMULT, CMD_SET_RANGE_U, 4);
    Send(UM_HFMULT, CMD_ON, PART_FREQ_U);
    halvorsk::tagHMULT_W& meter = m_app->m_pVirtualPribor->m_HMult;
    const int64_t giveUp = plat::RealMilliseconds() + 20000;
    do {
        halvorsk::Wait(0.1);
        Send(UM_HFMULT, CMD_READ_F_U, 0);
    } while (plat::RealMilliseconds() < giveUp && std::fabs(meter.m_dFreqU - 500000.0) > 0.1);
    EXPECT_NEAR(meter.m_dFreqU, 500000.0, 0.1);
    Send(UM_HFMULT, CMD_OFF, CMD_OFF);
    Send(UM_HFGEN, CMD_OFF, CMD_OFF);
}

}  // namespace clock_calibrations_host_test
