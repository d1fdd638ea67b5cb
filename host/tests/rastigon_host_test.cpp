// The HF multimeter calibration started from the mode tree of a host on the emulator, whose HF
// voltmeter sees 0.97 times the external reference source ("gain ext hf-u 0.97"). The answerer
// plays the operator: for each point it sets the reference to the value the reading dialog asks
// for at 400 kHz, waits for the live raw reading to follow and presses "Готово". The raw
// readings land in elements 1..4 of the host's HF multimeter record, are saved through the
// host's file dialog and read back from the file; a cancelled file dialog keeps the exit
// question, whose Cancel puts the records back.
#include "FrameOnEmulator.h"

#include "CoefficientTestApp.h"
#include "RastigonIds.h"
#include "Wait.h"
#include "FasterClock.h"
#include "views/LeftView.h"
#include "platform/clock.h"
#include "platform/dialog.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace rastigon_host_test {

using namespace rastigon;

constexpr unsigned ID_MODE_HMULT_CALIBR = 32807;
constexpr double kGain = 0.97;
constexpr double kRawPerVolt = 4000.0;  // emulator millivolts times the host's meter factor 4
constexpr double kPart[5] = {0, 0.1, 0.2, 0.5, 1};

// The raw reading of the reference at `volts`: the emulator's whole millivolts, times 4.
double Raw(double volts)
{
    return kRawPerVolt / 1000.0 * double(std::llround(kGain * volts * 1000.0));
}

class RastigonInHost : public FrameOnEmulator {
protected:
    void SetUp() override
    {
        FrameOnEmulator::SetUp();
        StartOnEmulator("COM136");
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse("gain ext hf-u 0.97"));
        for (int s = 0; s < CWiring::ext; ++s)
            wiring.SetGain(CWiring::Source(s), CWiring::hfU, 0.0);
        m_emulator.Model().SetWiring(wiring);
        m_app->m_pSetup->m_nTizm[2] = 782;  // 33 ms
        m_file = (m_folder / ("Z" + std::to_string(m_app->m_pVirtualPribor->m_nDeviceNumber.Get()) + "_hmult.cfg")).string();
        m_clock.emplace(10.0);
    }
    // The voltmeter run with the rows 1..lastRow, started; the operator at each of its points.
    plat::DialogScript& RunVoltmeter(int lastRow)
    {
        m_answerer.Dialog(IDD_STEP1).End(plat::IDOK, "host_dialog_1200_hmult.png");
        m_answerer.Dialog(IDD_STEP2).End(plat::IDOK, "host_dialog_1201_hmult.png");
        plat::DialogScript& run = m_answerer.Dialog(IDD_STEP3);
        for (int r = lastRow + 1; r < 5; ++r)
            run.Check(IDC_RANGE_U1 + r, 0);
        run.Click(IDC_START).Call([](plat::CDialog& d) {
            while (!d.GetDlgItem(IDC_BACK)->isEnabled())  // "Назад" is usable again once the run ended
                halvorsk::Wait(0.01);
        });
        for (int r = 1; r <= lastRow; ++r)
            for (int k = 0; k < 5; ++k)
                OperatorApplies(FullScale(r) * kPart[k], r == 2 && k == 3 ? "host_dialog_1205.png" : "");
        return run;
    }
    static double FullScale(int row) { return 0.01 * std::pow(10.0, row); }
    // The reference set at 400 kHz; "Готово" once the live raw reading shows it.
    void OperatorApplies(double volts, const std::string& picture)
    {
        m_answerer.Dialog(IDD_OUTPUT)
            .Call([this, volts](plat::CDialog& d) {
                m_emulator.Model().SetExternalSource(volts, 400000.0);
                const double expected = Raw(volts);
                const int64_t giveUp = plat::RealMilliseconds() + 20000;
                auto shown = [&d, expected] {
                    bool number = false;
                    const double value = d.GetDlgItemText(IDC_OUT_READING).toDouble(&number);
                    return number && std::fabs(value - expected) <= 1e-6 * (1 + expected);
                };
                while (plat::RealMilliseconds() < giveUp && !shown())
                    halvorsk::Wait(0.02);
            })
            .End(plat::IDOK, picture);
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const plat::ShownBox& box : m_answerer.Shown())
            if (box.kind == plat::ShownBox::messageBox && box.text.find("коэффициенты не были сохранены") != std::string::npos)
                texts.push_back(box.text);
        return texts;
    }

    std::optional<FasterClock> m_clock;  // the half second after each "Готово" goes faster
    std::string m_file;
};

TEST_F(RastigonInHost, RawReadingsAreStoredSavedAndReadBack)
{
    StraightMeterCurves();  // the record passes its check before and after
    RunVoltmeter(4).Click(IDC_SAVE).End(plat::IDCANCEL, "host_dialog_1202_hmult.png");
    m_answerer.AnswerFile(m_file);

    m_frame->LeftView()->SendTreeCommand(ID_MODE_HMULT_CALIBR);

    CoefficientTestApp readBack;
    readBack.m_pribor.m_nDeviceNumber = m_app->m_pVirtualPribor->m_nDeviceNumber.Get();
    std::string name = m_file;
    ASSERT_EQ(readBack.LoadCoefficientFile(name, 0, 0), 1);
    for (int r = 1; r < 5; ++r) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(m_app->m_HMult.m_Calibr[r].m_dPoint[k], Raw(FullScale(r) * kPart[k]), 1e-9) << r << " " << k;
            EXPECT_EQ(readBack.m_HMult.m_Calibr[r].m_dPoint[k], m_app->m_HMult.m_Calibr[r].m_dPoint[k]) << r << " " << k;
        }
    }
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(RastigonInHost, ACancelledFileDialogKeepsTheExitQuestionAndItsCancelRestoresTheRecords)
{
    StraightMeterCurves();
    std::vector<char> before(sizeof(m_app->m_HMult));
    std::memcpy(before.data(), &m_app->m_HMult, before.size());
    RunVoltmeter(1).Click(IDC_SAVE).End(plat::IDCANCEL);
    m_answerer.AnswerFile("");          // the save's file dialog cancelled
    m_answerer.Answer(plat::IDCANCEL);  // the exit question: leave without saving

    m_frame->LeftView()->SendTreeCommand(ID_MODE_HMULT_CALIBR);

    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 1);
    EXPECT_EQ(std::memcmp(before.data(), &m_app->m_HMult, before.size()), 0);
}

}  // namespace rastigon_host_test
