// The LF multimeter calibration started from the mode tree of a host on the emulator, the
// answerer playing the operator: for each point the operator sets the external reference
// source to the value the reading dialog asks for, waits for the live raw reading to follow and
// presses "Готово". The raw readings land in the host's records, are saved through the host's
// file dialog and read back from the file, and then correct the meter: 15 V applied reads
// 15.00 V. Leaving without saving puts back the records as they were before the calibration.
#include "FrameOnEmulator.h"

#include "PlinmoreIds.h"
#include "Wait.h"
#include "CoefficientTestApp.h"
#include "ZemilMessages.h"
#include "views/LeftView.h"
#include "platform/clock.h"
#include "platform/dialog.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>

namespace plinmore_host_test {

using namespace plinmore;

constexpr unsigned ID_MODE_LMULT_CALIBR = 32808;
constexpr double kGain = 1.02;           // the LF voltmeter sees 1.02 times the reference
constexpr double kRawPerVolt = 4000.0;   // emulator millivolts times the host's meter factor 4
constexpr double kPoints[5] = {0, 3, 6, 15, 30};

class PlinmoreInHost : public FrameOnEmulator {
protected:
    void SetUp() override
    {
        FrameOnEmulator::SetUp();
        StartOnEmulator("COM73");
        CWiring wiring;
        for (int s = 0; s < CWiring::sourceCount; ++s)
            wiring.SetGain(CWiring::Source(s), CWiring::lfU, 0.0);
        wiring.SetGain(CWiring::ext, CWiring::lfU, kGain);
        m_emulator.Model().SetWiring(wiring);
        IdealMeterRecords();
    }
    // Every element of both LF multimeter records reads the emulator's level, so that both
    // pass their checks before and after the calibration.
    void IdealMeterRecords()
    {
        const double fullScale[12] = {0.3, 3, 30, 300, 0.1, 1, 0.3, 3, 30, 300, 0.1, 1};
        const double part[5] = {0, 0.1, 0.2, 0.5, 1};
        auto ideal = [&](halvorsk::tagCALIBR& element, int e) {
            for (int k = 0; k < 5; ++k)
                element.m_dPoint[k] = kRawPerVolt * fullScale[e] * part[k];
        };
        for (int e = 0; e < 6; ++e)
            ideal(m_app->m_LMult.m_Calibr[e], e);
        for (int e = 0; e < 12; ++e)
            ideal(m_app->m_LMultDC.m_Calibr[e], e);
    }
    // Steps 1 and 2 for the voltmeter; the run step with only "30 B" and "~", started, and
    // `finish` after the run's end.
    // The 30 V row in the mode given, the reference set to each of `applied` in turn, one
    // reading dialog each.
    plat::DialogScript& RunThirtyVolts(std::vector<double> applied = {kPoints, kPoints + 5}, int mode = IDC_MODE_AC)
    {
        m_answerer.Dialog(IDD_STEP1).Select(IDC_INSTRUMENT, 0).End(plat::IDOK);
        m_answerer.Dialog(IDD_STEP2).End(plat::IDOK);
        plat::DialogScript& run = m_answerer.Dialog(IDD_STEP3);
        run.Check(IDC_RANGE_U1, 0).Check(IDC_RANGE_U1 + 1, 0).Check(IDC_RANGE_U1 + 3, 0).Click(mode);
        run.Click(IDC_START).Call([](plat::CDialog& d) {
            while (!d.GetDlgItem(IDC_BACK)->isEnabled())  // "Назад" is usable again once the run ended
                halvorsk::Wait(0.01);
        });
        for (double volts : applied)
            OperatorApplies(volts);
        return run;
    }
    // The operator sets the reference to the point's value and presses "Готово" once the live
    // raw reading shows it.
    void OperatorApplies(double volts)
    {
        m_answerer.Dialog(IDD_OUTPUT)
            .Call([this, volts](plat::CDialog& d) {
                m_seen.push_back(d.GetDlgItemText(IDC_OUT_VALUE).toStdString());
                m_emulator.Model().SetExternalSource(volts, 70.0);
                const double expected = kRawPerVolt * kGain * volts;
                const int64_t giveUp = plat::RealMilliseconds() + 20000;
                auto shown = [&d, volts, expected] {
                    if (volts < 0)  // a reversed "+" reference: the polarity warning in place of a reading
                        return !d.GetDlgItem(IDC_OUT_POLARITY)->isHidden();
                    bool number = false;
                    const double value = d.GetDlgItemText(IDC_OUT_READING).toDouble(&number);
                    return number && std::fabs(value - expected) <= 1e-6 * (1 + expected);
                };
                while (plat::RealMilliseconds() < giveUp && !shown())
                    halvorsk::Wait(0.02);
            })
            .End(plat::IDOK);
    }
    // The voltmeter read as a user reads it: the 30 V range, alternating, corrected.
    double ReadThirtyVoltRange(double volts)
    {
        m_emulator.Model().SetExternalSource(volts, 70.0);
        auto send = [this](plat::WPARAM code, plat::LPARAM value) {
            plat::SendMessage(m_frame->GetSafeHwnd(), UM_LFMULT, code, value);
        };
        send(CMD_ON, 1000);
        send(CMD_SET_RANGE_U, 3);
        send(CMD_ON, PART_VOLTMETER);
        send(CMD_RESTART_FREQ, 0);
        const double raw = kRawPerVolt * kGain * volts;
        const int64_t giveUp = plat::RealMilliseconds() + 20000;
        do {
            QCoreApplication::processEvents();
            send(CMD_READ_U, READ_RAW);
        } while (plat::RealMilliseconds() < giveUp && std::fabs(m_frame->m_dLfU - raw) > 1e-6 * raw);
        send(CMD_READ_U, 0);
        return m_frame->m_dLfU;
    }
    // The message boxes since the calibration started.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        const std::vector<plat::ShownBox> shown = m_answerer.Shown();
        for (size_t i = m_nShownAtStart; i < shown.size(); ++i)
            if (shown[i].kind == plat::ShownBox::messageBox)
                texts.push_back(shown[i].text);
        return texts;
    }
    void StartCalibration()
    {
        m_nShownAtStart = m_answerer.Shown().size();
        m_frame->LeftView()->SendTreeCommand(ID_MODE_LMULT_CALIBR);
    }
    size_t m_nShownAtStart = 0;
    std::vector<std::string> m_seen;  // the values the reading dialogs asked for
};

TEST_F(PlinmoreInHost, RawReadingsAreStoredSavedReadBackAndCorrectTheMeter)
{
    // the host writes a file only under a name with the instrument's number
    const std::string file =
        (m_folder / ("Z" + std::to_string(m_app->m_pVirtualPribor->m_nDeviceNumber.Get()) + "_lmult.cfg")).string();
    plat::DialogScript& run = RunThirtyVolts();
    run.Click(IDC_SAVE).End(plat::IDCANCEL);
    m_answerer.AnswerFile(file);

    StartCalibration();

    EXPECT_EQ(m_seen, (std::vector<std::string>{"0Вэфф (закоротка)", "3.0  Вэфф±1%", "6.0  Вэфф±1%",
                                                "15.0  Вэфф±1%", "30.0  Вэфф±1%"}));
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(m_app->m_LMult.m_Calibr[2].m_dPoint[k], kRawPerVolt * kGain * kPoints[k], 1e-6) << k;
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0);
    EXPECT_TRUE(BoxTexts().empty());  // saved: nothing asked at the exit

    CoefficientTestApp readBack;
    readBack.m_pribor.m_nDeviceNumber = m_app->m_pVirtualPribor->m_nDeviceNumber.Get();
    std::string name = file;
    ASSERT_EQ(readBack.LoadCoefficientFile(name, 0, 0), 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(readBack.m_LMult.m_Calibr[2].m_dPoint[k], kRawPerVolt * kGain * kPoints[k], 1e-6) << k;

    EXPECT_NEAR(ReadThirtyVoltRange(15.0), 15.0, 0.005);
}

TEST_F(PlinmoreInHost, ACancelledFileDialogKeepsTheExitQuestionAndItsCancelRestoresTheRecords)
{
    std::vector<char> before(sizeof(m_app->m_LMult));
    std::memcpy(before.data(), &m_app->m_LMult, before.size());
    plat::DialogScript& run = RunThirtyVolts();
    run.Click(IDC_SAVE).End(plat::IDCANCEL);
    m_answerer.AnswerFile("");             // the save's file dialog cancelled
    m_answerer.Answer(plat::IDCANCEL);     // the exit question: leave without saving

    StartCalibration();

    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind("     Внимание коэффициенты не были сохранены !", 0), 0u);
    EXPECT_EQ(std::memcmp(before.data(), &m_app->m_LMult, before.size()), 0);
}

// The "+" row with the reference wired the wrong way round at each point but 0 V: the read
// after "Готово" finds the reading negative and asks for the point again; turned, the point
// stores the raw reading of that read.
TEST_F(PlinmoreInHost, AReversedReferenceInThePlusRowIsAskedAgainAndTheTurnedRawReadingStored)
{
    std::vector<double> applied = {0.0};
    for (int k = 1; k < 5; ++k)
        applied.insert(applied.end(), {-kPoints[k], kPoints[k]});
    plat::DialogScript& run = RunThirtyVolts(applied, IDC_MODE_PLUS);
    run.Click(IDC_SAVE).End(plat::IDCANCEL);
    const std::string file =
        (m_folder / ("Z" + std::to_string(m_app->m_pVirtualPribor->m_nDeviceNumber.Get()) + "_plus.cfg")).string();
    m_answerer.AnswerFile(file);

    StartCalibration();

    ASSERT_EQ(m_seen.size(), applied.size()) << "each reversed point asked again";
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(m_seen[size_t(2 * k - 1)], m_seen[size_t(2 * k)]) << k;
    CoefficientTestApp readBack;
    readBack.m_pribor.m_nDeviceNumber = m_app->m_pVirtualPribor->m_nDeviceNumber.Get();
    std::string name = file;
    ASSERT_EQ(readBack.LoadCoefficientFile(name, 0, 0), 1);
    const halvorsk::tagCALIBR& plus = readBack.m_LMultDC.m_Calibr[2];
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(plus.m_dPoint[k], kRawPerVolt * kGain * kPoints[k], 1e-6) << k;
}

}  // namespace plinmore_host_test
