// Varquent's wizard on a stand-in host, the answerer playing the operator: the visit order of
// the grid, the additional output's one cell with both generators, the question on leaving by
// "Назад" and by "Выход", and the steps of each model. Every dialog pictured.
#include "Varquent.h"
#include "VarquentIds.h"
#include "Varquentstep3_1.h"
#include "Wait.h"
#include "platform/resources.h"
#include "calibration/frame/tests/CalibrationTestHost.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace varquent;
using calibtest::Sent;

// Drives the whole wizard with scripted dialogs and checks what was shown, sent to the generator
// and stored. Each test first sets the model, then queues the operator's answers, and only then
// calls Go, which plays them. Adjust collects the content of the adjustment dialogs in m_points,
// while the host's frame records the messages. Values seen inside dialogs are copied to locals,
// because the checks run after the wizard has ended.
constexpr int IDC_COEF = 1015;

// What one adjustment dialog showed on opening, before the coefficient was typed; the order in
// m_points is the order in which the run visited the cells.
struct Point {
    std::string caption, voltage, frequency;
    double level;
};

class VarquentRun : public testing::Test {
protected:
    calibtest::TestHost m_test;
    plat::ResourceModuleGuard m_module{"varquent"};
    std::vector<Point> m_points;

    halvorsk::tagSetup& Settings() { return m_test.app.m_setup; }
    void Model(bool wide, bool twoFrequencies)
    {
        Settings().m_bNewHF25 = wide ? 1 : 0;
        Settings().m_bNewHF25_2Freq = twoFrequencies ? 1 : 0;
        Settings().m_dHGenUMax = 20.0;  // as the host sets it
        // The first row serves the older model, the second the wide-band one, whose last two
        // columns are hidden and so stay at zero.
        const double frequencies[2][5] = {{24000, 70000, 200000, 450000, 630000}, {24000, 1250000, 2000000, 0, 0}};
        for (int c = 0; c < 5; ++c)
            Settings().m_dHGenCalibFreq[c] = frequencies[wide ? 1 : 0][c];
    }
    // Polls the running flag in short waits, so the script doesn't go on to close the dialog while
    // points are still being visited. The cast holds only for the IDD_RUN dialog.
    static void WaitForTheRun(plat::CDialog& dialog)
    {
        auto& step = static_cast<CVarquentstep3_1&>(dialog);
        while (step.Kit().m_bRunning)
            halvorsk::Wait(0.01);
    }
    // An adjustment dialog the operator accepts with `coefficient` typed.
    void Adjust(const std::string& coefficient, int button = plat::IDOK, const std::string& picture = {})
    {
        // One call scripts one dialog, so a test needs as many calls as the run visits points, in
        // the visiting order.
        m_test.answerer.Dialog(IDD_ADJUSTMENT)
            .Call([this](plat::CDialog& d) {
                auto& a = static_cast<calibframe::CDlgOutputAdjustment&>(d);
                m_points.push_back({d.windowTitle().toStdString(), d.GetDlgItemText(1120).toStdString(),
                                    d.GetDlgItemText(1112).toStdString(), a.m_dPointLevel});
            })
            .Text(IDC_COEF, coefficient)
            .End(button, picture);
    }
    // Keeps the generator's switching and tuning messages in their order. The level calibration
    // messages are left out, so the expected lists don't depend on them.
    std::vector<Sent> GeneratorMessages() const
    {
        std::vector<Sent> sent;
        for (const Sent& s : m_test.frame.m_sent)
            if (std::get<0>(s) == UM_HFGEN && std::get<1>(s) != CMD_SET_LEVEL_CALIBR)
                sent.push_back(s);
        return sent;
    }
    std::vector<std::string> Boxes() const { return calibtest::BoxTexts(m_test.answerer); }
};

// Ticks (0, 3) and (2, 0). The run goes through the rows from the bottom and the columns inside
// each row, so (2, 0) at 200 kHz comes before (0, 3) at 24 kHz, although its column lies further
// right.
TEST_F(VarquentRun, OlderModelVisitsTheTickedCellsRowByRowFromTheLowestLevel)
{
    Model(false, false);
    std::string caption, labels;
    bool back = true;
    m_test.answerer.Dialog(IDD_SCHEME).Call([&](plat::CDialog& d) { back = d.GetDlgItem(1101)->isEnabled(); })
        .End(plat::IDOK, "dialog_1201_1009.png");
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_RUN);
    run.Call([&](plat::CDialog& d) {
        caption = d.windowTitle().toStdString();
        for (int r = 0; r < 5; ++r)
            labels += d.GetDlgItemText(1150 + r).toStdString() + "|";
    });
    // The cells of this model start ticked, so inverting clears the grid and the next line selects
    // exactly two points.
    run.Picture("dialog_1203_old.png").Click(calibframe::IDC_INVERT);
    run.Check(calibframe::IDC_GRID_FIRST + 5 * 0 + 3, 1).Check(calibframe::IDC_GRID_FIRST + 5 * 2 + 0, 1);
    run.Click(calibframe::IDC_GRID_START).Call(WaitForTheRun).End(plat::IDCANCEL);
    // Goes to (2, 0), the first cell visited; the 0.98 after it goes to (0, 3).
    Adjust("1.02");
    Adjust("0.98");
    // Declining to save is what sets m_bRestoreCoefficients, checked below.
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    CVarquent varquent;
    EXPECT_EQ(varquent.Go(m_test.host), 0);

    EXPECT_FALSE(back);  // no output step on this model
    EXPECT_EQ(caption, "Калибровка генератора ВЧ, предел 20 В");
    // The lowest level is 20 V * 0.1 / 5 = 0.4 V, which the label shows in millivolts.
    EXPECT_EQ(labels, "400.0 мВ|2.0  В|4.0  В|10.0  В|20.0  В|");
    ASSERT_EQ(m_points.size(), 2u);
    EXPECT_EQ(m_points[0].frequency, "200.00 кГц");  // (2, 0) first
    EXPECT_DOUBLE_EQ(m_points[0].level, 0.4);
    EXPECT_EQ(m_points[1].frequency, "24.00 кГц");
    EXPECT_EQ(m_points[1].voltage, "10.0  Вэфф±1%");
    EXPECT_EQ(m_points[1].caption, "Диапазон вых. напряжения 20  В");
    const halvorsk::tagUBRENNOL_F& blocks = m_test.app.m_HGen.m_Freq;
    EXPECT_DOUBLE_EQ(blocks.m_Calibr[2].m_dPoint[0], 1.02);
    EXPECT_DOUBLE_EQ(blocks.m_Calibr[0].m_dPoint[3], 0.98);
    EXPECT_DOUBLE_EQ(blocks.m_Calibr[0].m_dPoint[0], 0.0);  // the record's default stays
    // Frequencies travel in hundredths of a hertz: 200 kHz is 20000000. Two tunings for two ticked
    // cells also prove that the unticked ones send nothing.
    const std::vector<Sent> expected = {{UM_HFGEN, CMD_ON, 0},          {UM_HFGEN, CMD_SET_FREQ_HF, 20000000},
                                        {UM_HFGEN, CMD_SET_FREQ_HF, 2400000}, {UM_HFGEN, CMD_OFF, CMD_OFF},
                                        {UM_HFGEN, CMD_OFF, CMD_OFF}};
    EXPECT_EQ(GeneratorMessages(), expected);
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);
    EXPECT_EQ(Boxes().size(), 1u);
}

// Choosing the second output halves the limit to 10 V and leaves a single cell, whose coefficient
// belongs in block 3.
TEST_F(VarquentRun, AdditionalOutputIsOneCellAtTheTopWithBothGeneratorsTuned)
{
    Model(true, true);
    std::string caption;
    std::vector<bool> shown;
    m_test.answerer.Dialog(IDD_OUTPUT_CHOICE).Select(1100, 1).End(plat::IDOK, "dialog_1200.png");
    m_test.answerer.Dialog(IDD_SCHEME).End(plat::IDOK, "dialog_1201_1010.png");
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_RUN);
    run.Call([&](plat::CDialog& d) {
        caption = d.windowTitle().toStdString();
        // isVisibleTo asks about the cell relative to the dialog, so the answer doesn't depend on
        // whether the dialog itself is on the screen.
        for (int i = 0; i < 25; ++i)
            shown.push_back(d.GetDlgItem(calibframe::IDC_GRID_FIRST + i)->isVisibleTo(&d));
    });
    // No inverting here: the one visible cell is already ticked, so starting at once visits
    // exactly one point.
    run.Picture("dialog_1203_additional.png").Click(calibframe::IDC_GRID_START).Call(WaitForTheRun).End(plat::IDCANCEL);
    Adjust("1.1", plat::IDOK, "dialog_1206_additional.png");
    m_test.answerer.Answer(plat::IDOK, "коэффициенты не были сохранены");  // save
    CVarquent varquent;
    varquent.Go(m_test.host);

    EXPECT_EQ(caption, "Калибровка генератора ВЧ, предел 10 В(доп. частота)");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 1);
    // Index 4 is 5 * 0 + 4, the top level of the first column.
    EXPECT_TRUE(shown[4]);
    ASSERT_EQ(m_points.size(), 1u);
    // The cell's 10 V is doubled for the adjustment, while the range in the caption stays at 10 V.
    EXPECT_DOUBLE_EQ(m_points[0].level, 20.0);
    EXPECT_EQ(m_points[0].caption, "Диапазон вых. напряжения 10  В");
    EXPECT_DOUBLE_EQ(m_test.app.m_HGen.m_Freq.m_Calibr[3].m_dPoint[4], 1.1);
    // The second CMD_ON and the CMD_SET_FREQ_LF are what this output adds to the main one's
    // sequence; both tunings carry the same 24 kHz.
    const std::vector<Sent> expected = {{UM_HFGEN, CMD_ON, 0}, {UM_HFGEN, CMD_ON, PART_FREQ_U},
                                        {UM_HFGEN, CMD_SET_FREQ_HF, 2400000}, {UM_HFGEN, CMD_SET_FREQ_LF, 2400000},
                                        {UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF}};
    EXPECT_EQ(GeneratorMessages(), expected);
    EXPECT_EQ(m_test.app.m_saves.size(), 1u);
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 0);
}

// Leaves the run page by the back button after a cancelled adjustment, then cancels on the scheme
// page. With one output the wizard begins at the scheme, so no choice dialog is scripted.
TEST_F(VarquentRun, LeavingByBackAsksOnceAndTheWideBandGridHasThreeColumns)
{
    Model(true, false);
    std::vector<std::string> columns;
    int ticked = 0;
    m_test.answerer.Dialog(IDD_SCHEME).End(plat::IDOK);
    plat::DialogScript& run = m_test.answerer.Dialog(IDD_RUN);
    run.Call([&](plat::CDialog& d) {
        // A hidden column is recorded as an empty text, so one comparison covers both visibility
        // and wording.
        for (int c = 0; c < 5; ++c)
            columns.push_back(d.GetDlgItem(IDC_COLUMN_LABEL + c)->isVisibleTo(&d) ? d.GetDlgItemText(IDC_COLUMN_LABEL + c).toStdString() : "");
        // A ticked box counts as 1, so the sum is the number of ticked cells.
        for (int i = 0; i < 25; ++i)
            ticked += d.IsDlgButtonChecked(calibframe::IDC_GRID_FIRST + i);
    });
    // Offset 5 is column 1, row 0: 1.25 MHz at the lowest level.
    run.Picture("dialog_1203_wide.png").Click(calibframe::IDC_INVERT).Check(calibframe::IDC_GRID_FIRST + 5, 1);
    run.Click(calibframe::IDC_GRID_START).Call(WaitForTheRun).End(calibframe::IDC_GRID_BACK);
    Adjust("1.2", plat::IDCANCEL);  // "Отмена" stops the run: nothing stored
    m_test.answerer.Answer(plat::IDCANCEL, "коэффициенты не были сохранены");
    // The scheme page comes up a second time after the step back and needs its own script;
    // cancelling it ends the wizard.
    m_test.answerer.Dialog(IDD_SCHEME).End(plat::IDCANCEL);
    CVarquent varquent;
    varquent.Go(m_test.host);

    EXPECT_EQ(columns, (std::vector<std::string>{"24 кГц", "1.25 МГц", "2.0 МГц", "", ""}));
    EXPECT_EQ(ticked, 15);
    // 1.2 was typed, but the dialog was cancelled, so the slot keeps its zero.
    EXPECT_EQ(m_test.app.m_HGen.m_Freq.m_Calibr[1].m_dPoint[0], 0.0);
    EXPECT_EQ(Boxes().size(), 1u);  // asked on "Назад", not again at the end
    EXPECT_EQ(m_test.frame.m_bRestoreCoefficients, 1);
}

}  // namespace
