// The generator level calibrations started from the mode tree of a host on the emulator, whose
// HF generator gives 0.95 of its level near 1.25 MHz. The answerer plays the operator: it reads
// the generator's output from the emulator as from the reference voltmeter and turns the
// coefficient until the output is the nominal level within ±1 %. The coefficients land in the
// host's records, go through the file dialog into a coefficient file and correct a normal level
// command afterwards; leaving without saving restores the records byte for byte.
#include "FrameOnEmulator.h"

#include "DlgOutputAdjustment.h"
#include "GeneratorCalibrationRun.h"
#include "Wait.h"
#include "views/LeftView.h"
#include "platform/profile.h"

#include <QToolButton>

#include <cstring>
#include <filesystem>

namespace generator_calibration_host_test {

constexpr unsigned ID_MODE_HGEN_CALIBR = 32810;
constexpr unsigned ID_MODE_LGEN_CALIBR = 32811, ID_MODE_LGEN_CALIBR_200 = 32813;
constexpr unsigned IDD_SCHEME = 1201, IDD_RUN = 1203, IDD_ADJUSTMENT = 1206, IDD_RUN_75V = 1209;
constexpr int IDC_SPIN = 1016, IDC_SKIP = 1114;

class GeneratorCalibrationInHost : public FrameOnEmulator {
protected:
    // The wide-band model without the second frequency, with the generator's known error;
    // options2: the emulator's option word (0x0D: the LF generator of 5 V).
    void StartWideBand(const char* com, const char* error, const char* options2 = "0x09")
    {
        plat::SetRegistryKey("Talvirex\\Zemil KLD");
        plat::SetProfileName("Hollcarn");
        plat::WriteProfileInt("Settings", "Pribor_NEW_HF25", 1);
        StartOnEmulator(com, {"--model", "new-hf", "--options2", options2});
        CWiring wiring;
        ASSERT_TRUE(wiring.Parse(error));
        m_emulator.Model().SetWiring(wiring);
        ASSERT_EQ(m_app->m_pSetup->m_bNewHF25, 1);
        ASSERT_EQ(m_app->m_pSetup->m_bNewHF25_2Freq, 0);
    }
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<calibframe::CGeneratorCalibrationRun&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    // The reference voltmeter on the generator's output.
    double Reference(CWiring::Source source) { return std::fabs(m_emulator.Model().SourceLevel(source)); }
    // The operator turns the coefficient until the reference shows the nominal level well
    // within ±1 % (half of it, as a careful operator does); false when the output stops
    // following before that.
    bool Turn(plat::CDialog& d, CWiring::Source source)
    {
        const double nominal = static_cast<calibframe::CDlgOutputAdjustment&>(d).m_dPointLevel;
        const QList<QToolButton*> arrows = d.GetDlgItem(IDC_SPIN)->findChildren<QToolButton*>();
        double last = Reference(source);
        int still = 0;
        for (int click = 0; click < 2000 && still < 100; ++click) {
            const double seen = Reference(source);
            if (std::fabs(seen / nominal - 1.0) <= 0.005)
                return true;
            still = seen == last ? still + 1 : 0;
            last = seen;
            arrows.at(seen < nominal ? 0 : 1)->click();
        }
        return false;
    }
    // The adjustment dialog of one point: turned and accepted, or skipped when out of reach.
    void Operator(CWiring::Source source, bool reachable, std::vector<bool>& reached)
    {
        m_answerer.Dialog(IDD_ADJUSTMENT)
            .Call([this, source, &reached](plat::CDialog& d) { reached.push_back(Turn(d, source)); })
            .End(reachable ? plat::IDOK : IDC_SKIP);
    }
    halvorsk::tagUBRENNOL_F& HfBlocks() { return m_app->m_HGen.m_Freq; }
};

TEST_F(GeneratorCalibrationInHost, HfErrorAt125MHzIsCalibratedSavedAndCorrectsTheLevelAfterwards)
{
    StartWideBand("COM81", "error hf 0.95 1250000");
    const std::string file = (m_folder / "Z1001_hgen.cfg").string();
    m_answerer.Dialog(IDD_SCHEME).End(plat::IDOK, "host_dialog_1201.png");
    m_answerer.Dialog(IDD_RUN).Click(calibframe::IDC_GRID_START).Call(WaitForTheRun)
        .Click(calibframe::IDC_GRID_SAVE).End(plat::IDCANCEL, "host_dialog_1203.png");
    std::vector<bool> reached;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)  // row by row; 0.95 × 20 V never reaches the top of 1.25 MHz
            Operator(CWiring::hfGen, !(c == 1 && r == 4), reached);
    m_answerer.AnswerFile(file);

    m_frame->LeftView()->SendTreeCommand(ID_MODE_HGEN_CALIBR);

    EXPECT_EQ(reached, (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, true, true,
                                          true, false, true}));
    for (int r = 0; r < 4; ++r)
        EXPECT_NEAR(HfBlocks().m_Calibr[1].m_dPoint[r], 1 / 0.95, 0.01) << r;
    EXPECT_EQ(HfBlocks().m_Calibr[1].m_dPoint[4], 1.0);  // skipped
    for (int block : {0, 2, 3, 4})
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(HfBlocks().m_Calibr[block].m_dPoint[r], 1.0) << block << " " << r;
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 0);

    // the file holds them
    const halvorsk::tagHGEN calibrated = m_app->m_HGen;
    for (halvorsk::tagCALIBR& block : HfBlocks().m_Calibr)
        block.m_dPoint[0] = 0.0;
    std::string name = file;
    ASSERT_EQ(m_app->LoadCoefficientFile(name, 0, 0), 1);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(HfBlocks().m_Calibr[1].m_dPoint[r], calibrated.m_Freq.m_Calibr[1].m_dPoint[r]) << r;

    // a level asked for in the ordinary way now comes out right at 1.25 MHz
    const plat::HWND frame = m_frame->GetSafeHwnd();
    plat::SendMessage(frame, UM_HFGEN, CMD_ON, 0);
    plat::SendMessage(frame, UM_HFGEN, CMD_SET_FREQ_HF, plat::LPARAM(FrequencyParam(1250000)));
    plat::SendMessage(frame, UM_HFGEN, CMD_SET_LEVEL_HF, plat::LPARAM(LevelParam(4.0)));
    EXPECT_NEAR(Reference(CWiring::hfGen), 4.0, 0.04);
    plat::SendMessage(frame, UM_HFGEN, CMD_OFF, CMD_OFF);
}

TEST_F(GeneratorCalibrationInHost, LeavingWithoutSavingRestoresTheRecordsByteForByte)
{
    StartWideBand("COM82", "error hf 0.95 1250000");
    const halvorsk::tagHGEN before = m_app->m_HGen;
    m_answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    plat::DialogScript& run = m_answerer.Dialog(IDD_RUN);
    run.Click(calibframe::IDC_INVERT).Check(calibframe::IDC_GRID_FIRST + 5 * 1 + 2, 1);
    run.Click(calibframe::IDC_GRID_START).Call(WaitForTheRun).End(plat::IDCANCEL);
    std::vector<bool> reached;
    Operator(CWiring::hfGen, true, reached);
    m_answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");

    m_frame->LeftView()->SendTreeCommand(ID_MODE_HGEN_CALIBR);

    EXPECT_EQ(reached, std::vector<bool>{true});
    EXPECT_EQ(m_frame->m_bRestoreCoefficients, 1);
    EXPECT_EQ(std::memcmp(&before, &m_app->m_HGen, sizeof before), 0);
}

// The LF generator's 75 V range, calibrated at its one frequency into block 4 and saved with the
// model mark of an instrument that has both ranges.
TEST_F(GeneratorCalibrationInHost, LfErrorOn75VRangeGoesIntoBlock4)
{
    StartWideBand("COM83", "error lf 1.04");
    ASSERT_EQ(m_app->m_pVirtualPribor->m_OperTok.m_nAux5, 0);  // not the Pribor_NEW_200 model
    const std::string file = (m_folder / "Z1001_lgen.cfg").string();
    m_answerer.Dialog(1200).Select(1100, 1).End(plat::IDOK, "host_dialog_1200_lgen.png");
    m_answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    m_answerer.Dialog(IDD_RUN_75V).Click(calibframe::IDC_GRID_START).Call(WaitForTheRun)
        .Click(calibframe::IDC_GRID_SAVE).End(plat::IDCANCEL, "host_dialog_1209.png");
    std::vector<bool> reached;
    for (int r = 0; r < 5; ++r)
        Operator(CWiring::lfGen, true, reached);
    m_answerer.AnswerFile(file);

    m_frame->LeftView()->SendTreeCommand(ID_MODE_LGEN_CALIBR);

    EXPECT_EQ(reached, std::vector<bool>(5, true));
    EXPECT_EQ(m_app->m_pVirtualPribor->m_LGen.m_nAux9, 1);
    for (int r = 0; r < 5; ++r)
        EXPECT_NEAR(m_app->m_LGen.m_Freq.m_Calibr[4].m_dPoint[r], 1 / 1.04, 0.01) << r;
    for (int block = 0; block < 4; ++block)
        EXPECT_EQ(m_app->m_LGen.m_Freq.m_Calibr[block].m_dPoint[4], 1.0) << block;
    m_app->m_OperTok.m_Calibr.m_nAux6 = 7;
    std::string name = file;
    ASSERT_EQ(m_app->LoadCoefficientFile(name, 0, 0), 1);
    EXPECT_EQ(m_app->m_OperTok.m_Calibr.m_nAux6, 0);
}

// An instrument with only the 5 V range: no range step, and the saved file carries model mark 1.
TEST_F(GeneratorCalibrationInHost, Only5VInstrumentHasNoRangeStepAndSavesModelMark1)
{
    StartWideBand("COM84", "error lf 0.98", "0x0D");
    ASSERT_EQ(m_app->m_pVirtualPribor->m_OperTok.m_nAux5, 1);  // the host's Pribor_NEW_200 mark
    const std::string file = (m_folder / "Z1001_lgen200.cfg").string();
    bool back = true;
    std::string caption;
    m_answerer.Dialog(IDD_SCHEME).Call([&](plat::CDialog& d) { back = d.GetDlgItem(1101)->isEnabled(); })
        .End(plat::IDOK);
    plat::DialogScript& run = m_answerer.Dialog(IDD_RUN);
    run.Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); }).Click(calibframe::IDC_INVERT);
    run.Check(calibframe::IDC_GRID_FIRST + 5 * 1 + 3, 1).Click(calibframe::IDC_GRID_START).Call(WaitForTheRun);
    run.Click(calibframe::IDC_GRID_SAVE).End(plat::IDCANCEL, "host_dialog_1203_lgen.png");
    std::vector<bool> reached;
    Operator(CWiring::lfGen, true, reached);
    m_answerer.AnswerFile(file);

    m_frame->LeftView()->SendTreeCommand(ID_MODE_LGEN_CALIBR_200);

    EXPECT_FALSE(back);
    EXPECT_EQ(caption, "Калибровка генератора НЧ, предел    5 В");
    EXPECT_EQ(reached, std::vector<bool>{true});
    EXPECT_NEAR(m_app->m_LGen.m_Freq.m_Calibr[1].m_dPoint[3], 1 / 0.98, 0.01);
    m_app->m_OperTok.m_Calibr.m_nAux6 = 7;
    std::string name = file;
    ASSERT_EQ(m_app->LoadCoefficientFile(name, 0, 0), 1);
    EXPECT_EQ(m_app->m_OperTok.m_Calibr.m_nAux6, 1);
}

}  // namespace generator_calibration_host_test
