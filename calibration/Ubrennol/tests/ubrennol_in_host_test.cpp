// The selective-voltmeter calibration from the host's mode tree on the emulated wide-band
// instrument with the prefilter: with the own HF generator wired to the voltmeter the run stores the raw readings
// of the generator's known levels and is saved through the host's file dialog; with the
// operator as the source the reading output dialog names the signal, the operator sets it on
// the external source and "Готово" measures it; a stalled meter asks at each deadline.
#include "DlgOutputForCalibration.h"
#include "SelVCalibrationRun.h"
#include "UbrennolIds.h"
#include "Ubrennolstep3_1.h"
#include "calibration/frame/tests/CalibrationTestHost.h"
#include "FasterClock.h"
#include "tests/FrameOnEmulator.h"

#include "Wait.h"
#include "platform/profile.h"
#include "platform/text.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace ubrennol;

constexpr plat::WPARAM ID_MODE_SELV_CALIBR = 32809;
constexpr double kWideRawPerVolt = 1000.0;       // millivolts, no factor

class UbrennolInHost : public FrameOnEmulator {
protected:
    void SetUp() override
    {
        FrameOnEmulator::SetUp();
        plat::SetRegistryKey("Talvirex\\Zemil KLD");
        plat::SetProfileName("Hollcarn");
        plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", 1);
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse("gain hf selv-1 0.97"));
        ASSERT_TRUE(wiring.Parse("gain ext selv-1 0.98"));
        ASSERT_TRUE(wiring.Parse("gain ext selv-2 0.99"));
        m_emulator.Model().SetWiring(wiring);
        // the passport's second option word 0x29: the prefilter besides the defaults
        StartOnEmulator("COM74", {"--model", "new-hf", "--options2", "41"});
        m_app->m_pSetup->m_nTizm[3] = 782;
        m_nDevice = m_app->m_pVirtualPribor->m_nDeviceNumber;
    }
    // Step 1 with the limit and the mode, the scheme unless the mode is 3.
    void ChooseLimitAndMode(int limit, int mode)
    {
        const int radios[4] = {IDC_MODE_AUTO, IDC_MODE_MANUAL, IDC_MODE_WIDE, IDC_MODE_ZERO};
        m_answerer.Dialog(IDD_STEP1).Select(IDC_LIMIT, limit).Click(radios[mode]).End(plat::IDOK);
        if (mode != 3)
            m_answerer.Dialog(IDD_STEP2).End(plat::IDOK);
    }
    // The run: the cells chosen (all others cleared), Start, the end of the run awaited.
    static void RunCells(plat::CDialog& d, const std::vector<int>& cells)
    {
        for (int i = 0; i < 25; ++i)
            d.CheckDlgButton(calibframe::IDC_RUN_CELL + i, std::find(cells.begin(), cells.end(), i) != cells.end());
        d.SendCommand(calibframe::IDC_RUN_CELL);
        d.SendCommand(calibframe::IDC_RUN_START);
        EXPECT_TRUE(calibtest::WaitUntil([&d] { return !static_cast<CUbrennolstep3_1&>(d).Kit().m_bRunning; }));
    }

    // The operator reads the signal to apply off the reading output dialog and sets the
    // external source to it: "1.0  Вэфф±1%" and "100.00 кГц±5Гц" are 1 V at 100 kHz.
    void OperatorApplies(plat::CDialog& d)
    {
        m_outputTexts.push_back({d.windowTitle().toStdString(), d.GetDlgItemText(1120).toStdString(),
                                 d.GetDlgItemText(1112).toStdString()});
        m_emulator.Model().SetExternalSource(Value(d.GetDlgItemText(1120)), Value(d.GetDlgItemText(1112)));
    }
    // A number with its unit prefix ("20.0 мВэфф±1%": 0.02).
    static double Value(const QString& text)
    {
        const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
        const double number = parts.value(0).toDouble();
        const QString unit = parts.value(1);
        if (unit.startsWith("мк"))
            return number * 1e-6;
        if (unit.startsWith("м"))
            return number * 1e-3;
        if (unit.startsWith("к"))
            return number * 1e3;
        return unit.startsWith("М") ? number * 1e6 : number;
    }
    std::vector<std::string> BoxesSince(size_t first) const
    {
        std::vector<std::string> texts;
        const std::vector<plat::ShownBox> shown = m_answerer.Shown();
        for (size_t i = first; i < shown.size(); ++i)
            if (shown[i].kind == plat::ShownBox::messageBox)
                texts.push_back(shown[i].text);
        return texts;
    }

    int m_nDevice = 0;
    std::vector<std::vector<std::string>> m_outputTexts;
};

// The levels the generator gave are the emulator's own (its words' steps): each raw reading is
// 0.97 of the level the generator gave for the cell, in the meter's millivolts times 4.
TEST_F(UbrennolInHost, OwnGeneratorCalibratesTheOneVoltLimitAndIsSavedThroughTheFileDialog)
{
    FasterClock clock(5.0);
    m_answerer.Dialog(IDD_STEP1).Picture("ubrennol_host_dialog_1200.png").End(plat::IDOK);
    m_answerer.Dialog(IDD_STEP2).Picture("ubrennol_host_dialog_1201.png").End(plat::IDOK);
    const std::string file = (m_folder / plat::Format("%d_ubrennol.cfg", m_nDevice)).string();
    std::set<double> levels, frequencies;
    m_answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Call([&](plat::CDialog& d) {
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                if (const double level = m_emulator.Model().SourceLevel(CWiring::hfGen); level > 0) {
                    levels.insert(level);
                    frequencies.insert(std::round(m_emulator.Model().SourceFrequency(CWiring::hfGen)));
                }
            });
            look.start(10);
            RunCells(d, {5, 6, 7, 8, 9});
        })
        .Picture("ubrennol_host_dialog_1203.png")
        .Click(calibframe::IDC_RUN_SAVE)
        .End(plat::IDCANCEL);
    m_answerer.AnswerFile(file);
    const size_t shownAtStart = m_answerer.Shown().size();
    plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_CALIBR, ID_MODE_SELV_CALIBR, 0);

    EXPECT_EQ(frequencies, std::set<double>{100000.0});
    EXPECT_EQ(m_emulator.Model().SourceLevel(CWiring::hfGen), 0.0) << "off at the end";
    const std::vector<plat::ShownBox> shown = m_answerer.Shown();
    for (size_t i = shownAtStart; i < shown.size(); ++i)
        EXPECT_NE(shown[i].kind, plat::ShownBox::messageBox) << shown[i].text;  // saved: nothing asked
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0);
    const double asked[5] = {0, 0.1, 0.2, 0.5, 1.0};
    ASSERT_EQ(levels.size(), 5u);
    const halvorsk::tagUBRENNOL_W& decade = m_app->m_SelV.m_Range[2];
    int c = 0;
    for (double level : levels) {
        EXPECT_NEAR(level, asked[c], 0.012) << c;
        for (int band = 0; band < 4; ++band)
            EXPECT_DOUBLE_EQ(decade.m_Band[band].m_Calibr[1].m_dPoint[c], 4 * std::round(0.97 * level * 1000))
                << band << " " << c;
        ++c;
    }
    EXPECT_DOUBLE_EQ(decade.m_dOverload, std::round(*levels.rbegin() * kWideRawPerVolt));

    const halvorsk::tagSELV calibrated = m_app->m_SelV;
    m_app->m_SelV = halvorsk::tagSELV();
    std::string name = file;
    ASSERT_EQ(m_app->LoadCoefficientFile(name, 0, 0), 1);
    for (int col = 0; col < 5; ++col)
        EXPECT_DOUBLE_EQ(m_app->m_SelV.m_Range[2].m_Band[3].m_Calibr[1].m_dPoint[col],
                         calibrated.m_Range[2].m_Band[3].m_Calibr[1].m_dPoint[col]);
    EXPECT_DOUBLE_EQ(m_app->m_SelV.m_Range[2].m_dOverload, calibrated.m_Range[2].m_dOverload);
}

// Two manual runs in one wizard on the prefilter model: the operator applies what the dialog
// names and "Готово" measures it; "Назад" leaves the results in the records unasked, and the
// wizard's end asks once, its Cancel making the host restore the records it held before.
TEST_F(UbrennolInHost, OperatorAppliesTheNamedSignalAndTheWizardsEndAsksOnce)
{
    FasterClock clock(5.0);
    const halvorsk::tagSELV before = m_app->m_SelV;
    std::vector<double> stored;
    const struct {
        int limit, col, decade, slot;
    } runs[] = {{10, 4, 3, 0}, {6, 2, 2, 2}};
    for (const auto& run : runs) {
        ChooseLimitAndMode(run.limit, 1);
        m_answerer.Dialog(calibframe::IDD_SELV_RUN)
            .Call([&, run](plat::CDialog& d) {
                RunCells(d, {5 + run.col});
                stored.push_back(m_app->m_SelV.m_Range[run.decade].m_Band[0].m_Calibr[run.slot].m_dPoint[run.col]);
            })
            .End(calibframe::IDC_RUN_BACK);
        m_answerer.Dialog(IDD_OUTPUT).Call([this](plat::CDialog& d) { OperatorApplies(d); }).End(plat::IDOK);
        m_answerer.Dialog(IDD_STEP2).End(IDC_BACK);
    }
    m_answerer.Dialog(IDD_STEP1).End(plat::IDCANCEL);
    m_answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    const size_t shownAtStart = m_answerer.Shown().size();
    plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_CALIBR, ID_MODE_SELV_CALIBR, 0);

    EXPECT_EQ(m_outputTexts, (std::vector<std::vector<std::string>>{
                                 {"Предел калибровки  префильтр 10  В", "1.0  Вэфф±1%", "100.00 кГц±5Гц"},
                                 {"Предел калибровки 1  В < 10%", "20.0 мВэфф±1%", "100.00 кГц±5Гц"}}));
    EXPECT_EQ(stored, (std::vector<double>{4 * std::round(0.98 * 1000), 4 * std::round(0.98 * 20)}));
    EXPECT_EQ(BoxesSince(shownAtStart), std::vector<std::string>{calibframe::kUnsavedQuestion});
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 1);
    EXPECT_EQ(m_app->m_SelV.m_Range[3].m_Band[0].m_Calibr[0].m_dPoint[4], before.m_Range[3].m_Band[0].m_Calibr[0].m_dPoint[4]);
}

// The meter stalls: with the link up each deadline asks, and Retry once the meter answers again
// measures the cell; with the link down the reading ends at its first deadline unasked.
TEST_F(UbrennolInHost, StalledMeterAsksAtEachDeadlineWhileTheLinkIsUp)
{
    FasterClock clock(5.0);
    int timeOuts = 0;
    m_answerer.SetShownObserver([&](const plat::ShownBox& box) {
        if (box.text == "Время ожидания истекло" && ++timeOuts == 2)
            m_emulator.Model().StallMeters(0);
    });
    auto oneReading = [this](bool linkOn) {
        return [this, linkOn](plat::CDialog& d) {
            d.SetDlgItemText(calibframe::IDC_RUN_REPEATS, "3");
            for (int b = 1; b < 4; ++b)
                d.CheckDlgButton(calibframe::IDC_RUN_BAND + b, 0);
            m_emulator.Model().StallMeters(1000000);
            m_frame->m_bLinkOn = linkOn;
            RunCells(d, {8});
            m_frame->m_bLinkOn = 1;
        };
    };
    ChooseLimitAndMode(2, 0);
    m_answerer.Dialog(calibframe::IDD_SELV_RUN).Call(oneReading(true)).End(calibframe::IDC_RUN_BACK);
    m_answerer.Answer(plat::IDRETRY, "Время ожидания истекло");
    m_answerer.Answer(plat::IDRETRY, "Время ожидания истекло");
    m_answerer.Dialog(IDD_STEP2).End(plat::IDOK);
    m_answerer.Dialog(calibframe::IDD_SELV_RUN).Call(oneReading(false)).End(plat::IDCANCEL);
    m_answerer.Answer(plat::IDOK, "коэффициенты не были сохранены");
    m_answerer.AnswerFile((m_folder / plat::Format("%d_stall.cfg", m_nDevice)).string());
    const halvorsk::tagCALIBR before = m_app->m_SelV.m_Range[2].m_Band[0].m_Calibr[1];
    const size_t shownAtStart = m_answerer.Shown().size();
    plat::SendMessage(m_frame->GetSafeHwnd(), UM_RUN_CALIBR, ID_MODE_SELV_CALIBR, 0);

    EXPECT_EQ(timeOuts, 2);
    const std::vector<std::string> boxes = BoxesSince(shownAtStart);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "Время ожидания истекло"), 2);
    const halvorsk::tagCALIBR& curve = m_app->m_SelV.m_Range[2].m_Band[0].m_Calibr[1];
    EXPECT_NE(curve.m_dPoint[3], before.m_dPoint[3]);
    EXPECT_NEAR(curve.m_dPoint[3], 0.97 * 0.5 * 4000, 60) << "measured once the meter answered";
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0) << "saved at the question";
}

}  // namespace
