// The first line's point bodies made from rules on the Dastrel program's dialogs (cells from
// edit 1000, Start 1169, Back 1167, Next 1166, Record 1168, the indicator 1170): the thresholds
// page of one meter, with its caption from two labels and its remarks, and the transmitter's
// output page, whose typed currents follow the ids; each run on the recording frame, reaching
// its controls under those ids, and its picture.
#include "MeterPointPage.h"
#include "OutputPowerPage.h"

#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"

#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

ZEMIL_RESOURCES(point_body_from_rule_test, plat::ModuleKind::library)
{
    // The first text takes two strings, a threshold's label and then its norm; the second takes
    // one, the supply level. The norm labels carry their own unit, so a filled first caption ends
    // in "В, В", as the first test expects.
    resources.Strings(plat::Language::russian, {{1173, "%s, норма = %s, В"}, {1180, "Оперативное питание %s, В"}});
}

namespace point_body_from_rule_test {

using pagetest::Sent;
using plat::DialogControl;
using plat::IDC_STATIC;

// The Dastrel ids with a page's hint box and reading label.
CCheckPageIds DastrelIds(int hint, int measured)
{
    // The two rules differ from the Dastrel ids only in the hint box and the reading label, so
    // m_ids in the fixture still names the right buttons and cells for both pages.
    CCheckPageIds ids = CCheckPageIds::Dastrel();
    ids.nHint = hint;
    ids.nMeasured = measured;
    return ids;
}

// Two thresholds, labels 1126/1127 with norms 1136/1137, the remarks in cell 2 (edit 1002),
// hint box 1173, the reading in 1171; the LF multimeter on range 4.
CMeterPointRule ThresholdsRule()
{
    CMeterPointRule rule;
    rule.nDialog = 170;
    rule.nCells = 3;
    rule.ids = DastrelIds(1173, 1171);
    // The template helpers below take their control ids from this reference, so rule.ids has to be
    // filled in before the dialog is built.
    const CCheckPageIds& ids = rule.ids;
    // Two of the three cells form the grid: cells 0 and 1 take the thresholds' readings, while
    // cell 2 stays outside it because it holds the remarks.
    rule.points.nPoints = rule.points.nGridCells = 2;
    rule.points.nCaption = 1173;
    // Each pair is the label and the norm of one point, in the order in which the two %s of string
    // 1173 are filled.
    rule.points.captionLabels = {{1126, 1136}, {1127, 1137}};
    rule.points.title = "Проверка порогов и защищенности";
    rule.points.dialog = {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, 1126, {14, 18, 180, 8}, "порог откл. при снижении напряжения Uоткл"},
        {DialogControl::label, 1136, {196, 18, 70, 8}, "132 ... 154 В"},
        PlainCellItem(ids, 0, {270, 16, 60, 12}),
        {DialogControl::label, 1127, {14, 34, 180, 8}, "порог вкл. при повышении напряжения Uвкл"},
        {DialogControl::label, 1137, {196, 34, 70, 8}, "не более 165 В"},
        PlainCellItem(ids, 1, {270, 32, 60, 12}),
        HintBox(ids, {14, 50, 316, 32}),
        {DialogControl::label, IDC_STATIC, {20, 64, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, 64, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {14, 148, 60, 8}, "Замечания:"},
        {DialogControl::edit, ids.Cell(2), {14, 160, 316, 12}},
    }};
    // At the start the range 4 goes out as CMD_SET_RANGE_U and the listed parts follow as one
    // CMD_ON each, in this order, so reordering the list changes the messages the first test
    // compares.
    rule.meter = {UM_LFMULT, 1, 0, 4, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, 1};
    rule.nRemarks = ids.Cell(2);
    return rule;
}

// Three supply levels (column labels 1136 .. 1138), rows 1126 .. 1131, the hint box 1180 with
// the level in its caption, the readings in 1176 (V), 1174 (A) and 1175 (Hz).
COutputPowerRule TransmitterRule()
{
    COutputPowerRule rule;
    rule.nDialog = 172;
    rule.ids = DastrelIds(1180, 1176);
    const CCheckPageIds& ids = rule.ids;
    rule.points.nPoints = 3;
    // The cells are stored point by point, six to a point and 18 in all, so the second point owns
    // cells 6 to 11.
    rule.points.nGridCells = 3 * COutputPowerPage::kRows;
    rule.points.nCellsPerPoint = COutputPowerPage::kRows;
    rule.points.nCaption = 1180;
    rule.points.captionLabels = {{1136}, {1137}, {1138}};
    rule.points.title = "Выходная мощность и частота передатчика на 75 Ом";
    // The loop below indexes these captions by COutputPowerPage::kRows, so the list must have an
    // entry for each row of the page.
    static constexpr const char* kRows[] = {"Частота, Гц", "Iвых, А измер.", "Iвых, А по прибору ПВЗУ",
                                            "Uвых, В", "Pвых, Вт (расчетная)", "Pвых, дБ (расчетная)"};
    static constexpr const char* kLevels[] = {"0,8 Uном", "Uном", "1,1 Uном"};
    plat::DialogTemplate& dialog = rule.points.dialog;
    dialog = {342, 216, {FrameBox(ids, {4, 4, 334, 208})}};
    for (int point = 0; point < 3; ++point)
        dialog.items.push_back({DialogControl::label, 1136 + point, {140 + 64 * point, 16, 60, 8}, kLevels[point],
                                nullptr, plat::SS_CENTER});
    for (int row = 0; row < COutputPowerPage::kRows; ++row) {
        dialog.items.push_back({DialogControl::label, 1126 + row, {14, 30 + 14 * row, 124, 8}, kRows[row]});
        // Cell numbers run down a column before going on to the next: row 2 of the second column
        // is 6 * 1 + 2 = 8, which is edit 1008. An edit starts two units above its row's label and
        // is four units higher, so both share a centre line.
        for (int point = 0; point < 3; ++point)
            dialog.items.push_back(PlainCellItem(ids, COutputPowerPage::kRows * point + row,
                                                 {140 + 64 * point, 28 + 14 * row, 60, 12}));
    }
    // The last row of edits ends at 28 + 14 * 5 + 12 = 110, so the hint box fits from 118 to 152,
    // with the three readings inside it at 134.
    dialog.items.insert(dialog.items.end(), {
        HintBox(ids, {14, 118, 316, 34}),
        MeasuredLabel(ids, {140, 134, 36, 8}, "0", plat::SS_RIGHT),
        {DialogControl::label, 1174, {190, 134, 30, 8}, "0", nullptr, plat::SS_RIGHT},
        {DialogControl::label, 1175, {234, 134, 56, 8}, "0", nullptr, plat::SS_RIGHT},
    });
    rule.meter = {UM_HFMULT, 2, 0, 5, 2, {PART_AMMETER, PART_VOLTMETER, PART_FREQ_U}, std::nullopt};
    rule.nFrequencyRange = 4;
    rule.dLeastTypedCurrent = 0.0001;
    rule.nCurrent = 1174;
    rule.nFrequency = 1175;
    return rule;
}

// Lets a test run the page's timer handler directly, so a measuring step happens when the test
// asks for it and not when time passes. The base is a template parameter, so its members must be
// reached through "this".
template <class Page>
class Testable : public Page {
public:
    using Page::Page;
    void Tick() { this->OnTimer(this->m_nTimerId); }
};

class PointBodyFromRule : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // LF multimeter, 100 ms
        m_frame.m_setup.m_nTizm[2] = 4688;  // HF multimeter, 200 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    // The typed reference is taken before the pointer moves into m_pPage and stays good, because
    // the page object itself does not move. Messages sent while opening are dropped, so a test's
    // first Take() begins with its own click. Call it once in a test, as a second page would
    // destroy the first, whose address the sheet was given.
    template <class Page, class Rule>
    Testable<Page>& Open(Rule rule)
    {
        auto page = std::make_unique<Testable<Page>>(std::move(rule), &m_frame.m_host);
        Testable<Page>& made = *page;
        m_pPage = std::move(page);
        m_sheet.AddPage(m_pPage.get());
        EXPECT_TRUE(m_sheet.CreateModeless("#32770"));
        m_frame.Take();
        return made;
    }
    // Plays the instruments: a read command puts its value into the frame's shared instrument
    // record, where the page finds it. Other messages are only recorded.
    void Answer(const Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            p.m_LMult.m_dU = 141.5;
        if (s.message == UM_HFMULT && s.code == CMD_READ_U)
            p.m_HMult.m_dU = 20.0;
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            p.m_HMult.m_dI = 0.25;
        // The extra 0.04 Hz tells the two formats apart: the label shows 455000.0, the stored cell
        // 455000.040.
        if (s.message == UM_HFMULT && s.code == CMD_READ_F_U)
            p.m_HMult.m_dFreqU = 455000.04;
    }
    void Click(int id) { m_pPage->SendCommand(plat::UINT(id)); }
    bool Enabled(int id) const { return m_pPage->GetDlgItem(id)->isEnabled(); }
    std::string Text(int id) const { return m_pPage->GetDlgItemText(id).toStdString(); }
    bool ReadOnly(int id) const { return m_pPage->template Item<QLineEdit>(id)->isReadOnly(); }

    const CCheckPageIds m_ids = CCheckPageIds::Dastrel();
    // Members are destroyed in reverse order, so the page goes before the sheet and the sheet
    // before the frame they point to.
    pagetest::RecordingPageFrame m_frame;
    plat::CPropertySheet m_sheet{"Проверка", &m_frame};
    std::unique_ptr<plat::CPropertyPage> m_pPage;
};

TEST_F(PointBodyFromRule, TheMeterBodyOnDastrelsIdsCaptionsEachThresholdAndTakesTheRemarksOnlyWhileStopped)
{
    auto& page = Open<CMeterPointPage>(ThresholdsRule());
    // The rule's template places no control under these ids, so finding one would mean the body
    // had added controls of its own.
    for (int id : {998, 1056, 1057, 1058, 1059, 1060, 1112})
        EXPECT_EQ(page.GetDlgItem(id), nullptr) << id;
    EXPECT_TRUE(Enabled(1002));

    Click(m_ids.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 4},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFMULT, CMD_ON, PART_FREQ_U},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1}}));
    EXPECT_FALSE(Enabled(1002));
    EXPECT_EQ(Text(1173), "порог откл. при снижении напряжения Uоткл, норма = 132 ... 154 В, В");
    page.Tick();
    EXPECT_EQ(Text(1171), "141.500");
    Click(m_ids.nNext);
    EXPECT_TRUE(m_frame.Take().size() == 1u);  // the tick's read only: no range by point
    // No tick comes between Next and Record, so the second threshold's cell gets the reading
    // already taken, 141.500.
    Click(m_ids.nRecord);
    EXPECT_EQ(Text(1173), "порог вкл. при повышении напряжения Uвкл, норма = не более 165 В, В");
    EXPECT_FALSE(Enabled(m_ids.nNext));
    EXPECT_EQ(Text(1001), "141.500");
    EXPECT_EQ(page.GetDlgItem(1001)->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "meter_point_dastrel_ids.png"));

    Click(m_ids.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(Enabled(1002));
    EXPECT_EQ(Text(1173), "");
}

// Cell 6 (n - 1) + 2 is the typed current of point n: edits 1002, 1008 and 1014 here.
TEST_F(PointBodyFromRule, TheOutputPowerBodyOnDastrelsIdsTakesTheTypedCurrentOfThePointInItsOwnEdit)
{
    auto& page = Open<COutputPowerPage>(TransmitterRule());
    Click(m_ids.nStartStop);
    EXPECT_EQ(m_frame.Take().size(), 6u);
    EXPECT_EQ(Text(1180), "Оперативное питание 0,8 Uном, В");
    // Only the current point's typed current is open for editing; after Next the right to type
    // moves from 1002 to 1008.
    EXPECT_FALSE(ReadOnly(1002));
    EXPECT_TRUE(ReadOnly(1008));
    page.Tick();
    EXPECT_EQ((std::vector<std::string>{Text(1176), Text(1174), Text(1175)}),
              (std::vector<std::string>{"20.000", "0.250", "455000.0"}));
    Click(m_ids.nNext);
    EXPECT_TRUE(ReadOnly(1002));
    EXPECT_FALSE(ReadOnly(1008));
    page.SetDlgItemText(1008, "0.5");
    // Setting the text from code moves no focus, so the test sends the notice that an operator
    // leaving the edit would cause.
    page.SendCommand(1008, plat::EN_KILLFOCUS);
    Click(m_ids.nRecord);
    // The power uses the typed current, not the measured one: 20 V * 0.5 A = 10 W, where 0.25 A
    // would give 5 W. The last cell is that power against 1 mW, 10 * lg(10 / 0.001) = 40 dB.
    EXPECT_EQ((std::vector<std::string>(page.m_strCell.begin() + 6, page.m_strCell.begin() + 12)),
              (std::vector<std::string>{"455000.040", "0.250", "0.5", "20.000", "10.000", "40.000"}));
    EXPECT_EQ(Text(1180), "Оперативное питание Uном, В");
    EXPECT_EQ(page.GetDlgItem(1009)->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "output_power_dastrel_ids.png"));

    Click(m_ids.nStartStop);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFMULT, CMD_OFF, CMD_OFF}));
    EXPECT_TRUE(ReadOnly(1008));
}

}  // namespace point_body_from_rule_test
