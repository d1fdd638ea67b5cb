// Drusqual's wizard on a stand-in host, the answerer playing the operator: the 5 V grid visited
// column by column, the 75 V range into block 4 with the range handed to the host, the model
// mark of an instrument with only the 5 V range, and leaving without the run dialog's question.
// Every dialog pictured.
#include "Drusqual.h"
#include "DrusqualIds.h"
#include "Drusqualstep3_1.h"
#include "Wait.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include <gtest/gtest.h>

namespace {

using namespace drusqual;
using calibtest::Sent;

constexpr int IDC_COEF = 1015;

class DrusqualRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    plat::ResourceModuleGuard m_module{"drusqual"};
    std::vector<std::pair<std::string, double>> m_points;  // frequency text and level

    // Entries 0 to 2 are the 5 V columns and entry 3 the 75 V column, in the order the run step
    // indexes them.
    void SetUp() override
    {
        halvorsk::tagSetup& setup = m_test.app.m_setup;
        const double frequencies[4] = {70, 10000, 24000, 50};  // as the host sets them
        for (int c = 0; c < 4; ++c)
            setup.m_dLGenCalibFreq[c] = frequencies[c];
        setup.m_dLGenUMax = 75.0;
    }
    // Sets the flag RunWizard reads at its start, so it has to be called before Go.
    void Only5V(bool only) { m_test.app.m_pribor.m_OperTok.m_nAux5 = only ? 1 : 0; }
    // The cast holds only for the run dialog, so this must be queued on its script alone. It keeps
    // the script from going on to save or leave while points are still being visited.
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        while (static_cast<CDrusqualstep3_1&>(dialog).Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    // Queues one adjustment dialog, so a test needs one call per ticked point, in the order of the
    // visits. The point is recorded when the dialog opens, before the coefficient is typed.
    void Adjust(const std::string& coefficient, const std::string& picture = {})
    {
        m_test.answerer.Dialog(IDD_ADJUSTMENT)
            .Call([this](plat::CDialog& d) {
                m_points.emplace_back(d.GetDlgItemText(1112).toStdString(),
                                      static_cast<calibframe::CDlgOutputAdjustment&>(d).m_dPointLevel);
            })
            .Text(IDC_COEF, coefficient)
            .End(plat::IDOK, picture);
    }
    std::vector<std::string> Boxes() const { return calibtest::BoxTexts(m_test.answerer); }
};

TEST_F(DrusqualRun, OnlyThe5VRangeVisitedColumnByColumnAndSavedWithTheModelMark)
{
    Only5V(true);
    // Starts as true so that the check below fails if the scheme dialog never runs its callback.
    bool back = true;
    std::string caption, labels;
    m_test.answerer.Dialog(IDD_SCHEME).Call([&](plat::CDialog& d) { back = d.GetDlgItem(1101)->isEnabled(); })
        .End(plat::IDOK, "dialog_1201_lgen.png");
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_RUN_5V);
    run.Call([&](plat::CDialog& d) {
        caption = d.windowTitle().toStdString();
        // 1150 to 1154 are the row labels from the lowest level up, 1155 to 1157 the three column
        // labels.
        for (int id : {1150, 1151, 1152, 1153, 1154, 1155, 1156, 1157})
            labels += d.GetDlgItemText(id).toStdString() + "|";
    });
    // The constructor ticks all 15 points, so inverting clears the grid and leaves just the two
    // ticked next.
    run.Picture("dialog_1203_lgen.png").Click(calibframe::IDC_INVERT);
    // Ticked in the opposite order to the expected visits: column 0 must still come before column
    // 1, which shows that the grid's order decides and not the operator's.
    run.Check(calibframe::IDC_GRID_FIRST + 5 * 1 + 0, 1).Check(calibframe::IDC_GRID_FIRST + 5 * 0 + 3, 1);
    run.Click(calibframe::IDC_GRID_START).Call(WaitForTheRun).Click(calibframe::IDC_GRID_SAVE).End(plat::IDCANCEL);
    Adjust("1.03", "dialog_1206_lgen.png");
    Adjust("7");  // above 5.0: 0.3
    CDrusqual drusqual;
    m_test.frame.m_bRestoreCoefficients = 1;  // a save clears an earlier request
    drusqual.Go(m_test.host);
    const int markAtSave = m_test.app.m_OperTok.m_Calibr.m_nAux6;

    EXPECT_FALSE(back);
    EXPECT_EQ(caption, "Калибровка генератора НЧ, предел    5 В");
    EXPECT_EQ(labels, "300 мВ|600 мВ|1.0  В|2.0  В|5.0  В|70  Гц|10 кГц|24 кГц|");
    ASSERT_EQ(m_points.size(), 2u);
    EXPECT_EQ(m_points[0].first, "70  Гц");  // (0, 3) first
    EXPECT_DOUBLE_EQ(m_points[0].second, 2.0);
    EXPECT_EQ(m_points[1].first, "10 кГц");
    EXPECT_DOUBLE_EQ(m_points[1].second, 0.3);
    EXPECT_DOUBLE_EQ(m_test.app.m_LGen.m_Freq.m_Calibr[0].m_dPoint[3], 1.03);
    EXPECT_DOUBLE_EQ(m_test.app.m_LGen.m_Freq.m_Calibr[1].m_dPoint[0], 0.3);
    EXPECT_EQ(markAtSave, 1);
    EXPECT_EQ(m_test.app.m_pribor.m_LGen.m_nAux9, 0);
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    // The script saves before it leaves the run, so the wizard's end has nothing to ask about.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 0);
    // The frequency goes out in hundredths of a hertz: 70 Hz is sent as 7000.
    const std::vector<Sent> start = {{UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF}, {UM_LFGEN, CMD_ON, 0},
                                     {UM_LFGEN, CMD_SET_FREQ_LF, 7000}};
    // Must stop the test here when fewer commands were sent, since the comparison below takes an
    // iterator three past the beginning.
    ASSERT_GE(m_test.frame.m_sent.size(), 3u);
    EXPECT_EQ(std::vector<Sent>(m_test.frame.m_sent.begin(), m_test.frame.m_sent.begin() + 3), start);
}

TEST_F(DrusqualRun, The75VRangeGoesToBlock4AndBackLeavesWithoutTheRunDialogsQuestion)
{
    Only5V(false);
    std::string caption;
    // Selects entry 1 of the choice, the 75 V range; RunWizard begins with this dialog because the
    // 5 V-only flag is off.
    m_test.answerer.Dialog(IDD_RANGE_CHOICE).Select(1100, 1).End(plat::IDOK, "dialog_1200_lgen.png");
    m_test.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_RUN_75V);
    run.Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); }).Picture("dialog_1209.png");
    // Nothing is unticked, so the five points of the single column run, one for each coefficient
    // queued below.
    run.Click(calibframe::IDC_GRID_START).Call(WaitForTheRun).End(calibframe::IDC_GRID_BACK);
    const char* coefficients[5] = {"1.01", "1.02", "1.03", "1.04", "1.05"};
    for (const char* k : coefficients)
        Adjust(k);
    // Back from the run shows the scheme a second time, so it needs its own script; cancelling
    // there ends the wizard.
    m_test.answerer.Dialog(IDD_SCHEME).End(plat::IDCANCEL);
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");  // once, as the wizard ends
    CDrusqual drusqual;
    drusqual.Go(m_test.host);

    EXPECT_EQ(caption, "Калибровка генератора НЧ, предел   75 В");
    ASSERT_EQ(m_points.size(), 5u);
    // The first four levels are the run step's table for this range; the last is the m_dLGenUMax
    // given in SetUp.
    const double levels[5] = {0.2, 1.0, 3.5, 30.0, 75.0};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m_points[size_t(r)].first, "50  Гц");
        EXPECT_DOUBLE_EQ(m_points[size_t(r)].second, levels[r]);
        // The typed values rise by 0.01 a row, from 1.01 in row 0 to 1.05 in row 4, so a
        // coefficient stored in the wrong row would show.
        EXPECT_DOUBLE_EQ(m_test.app.m_LGen.m_Freq.m_Calibr[4].m_dPoint[r], 1.01 + 0.01 * r) << r;
    }
    EXPECT_EQ(m_test.app.m_pribor.m_LGen.m_nAux9, 1);
    // A single box means that the question came from the wizard's exit guard and that Back raised
    // none.
    EXPECT_EQ(Boxes().size(), 1u);
    // Cancelling the question leaves the request to restore the coefficients set, unlike the saved
    // run above, which ends with 0.
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);
}

}  // namespace
