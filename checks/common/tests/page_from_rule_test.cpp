// Pages of the shared kinds made from a rule alone, on the dialogs of another family than the
// one they were first written for: the template's controls under the rule's ids, a run on the
// recording frame that reaches them there, and the page's picture.
#include "PointPage.h"
#include "ResistanceWalkPage.h"

#include "PageOnRecordingFrameTest.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/propertysheet.h"

#include <QCoreApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace page_from_rule_test {

using pagetest::Sent;

// Three points, one cell each, read from the LF multimeter.
class CThreePointPage : public CPointPage {
public:
    // The ids come in as a parameter and go on into the rule, so the same page can be built on any
    // family's dialog.
    CThreePointPage(const CCheckPageIds& ids, CHostConnection* host)
        : CPointPage(400, 3, PointRule(ids, {UM_LFMULT}, ids.nHint), {3, 3, 1}, host)
    {
    }
    // Calls the timer handler directly with the page's own timer id, so the test decides when a
    // reading is taken and waits for no real timer.
    void Tick() { OnTimer(m_nTimerId); }
    const CCheckPageIds& Ids() const { return m_rule.ids; }

protected:
    void BuildTemplate() override
    {
        // Every control the shared page code looks up has to be created under the rule's ids. A
        // number written here by hand would leave that code without its control on another
        // family's dialog.
        const CCheckPageIds& ids = m_rule.ids;
        plat::DialogTemplate dialog{342, 216, {FrameBox(ids, {4, 4, 334, 208})}};
        static constexpr const char* kLabels[] = {"Точка 1, В", "Точка 2, В", "Точка 3, В"};
        for (int i = 0; i < m_nCells; ++i) {
            // Rows are 16 units apart and cells 12 high, so the third cell spans 48 to 60 and ends
            // above the hint box at 70.
            dialog.items.push_back({plat::DialogControl::label, plat::IDC_STATIC, {14, 18 + 16 * i, 120, 8}, kLabels[i]});
            dialog.items.push_back(PlainCellItem(ids, i, {140, 16 + 16 * i, 60, 12}));
        }
        dialog.items.push_back(HintBox(ids, {14, 70, 316, 32}));
        dialog.items.push_back({plat::DialogControl::label, plat::IDC_STATIC, {20, 84, 120, 8}, "Измерено НЧ Мультиметром"});
        dialog.items.push_back(MeasuredLabel(ids, {142, 84, 50, 8}, "0"));
        AddRunControls(dialog);
        plat::BuildDialogTemplate(*this, dialog);
        setWindowTitle(QStringLiteral("Точки"));
    }
    void SwitchOnInstruments() override
    {
        // Points count from 1 while cells count from 0: after one Next the page is on point 2 and
        // Record fills cell 1.
        m_nPoint = 1;
        SendMessageToFrame(UM_LFMULT, CMD_ON, 2344);
    }
    void OnRead() override { ShowReading(ReadVoltage(UM_LFMULT, 0)); }
};

using PageFromRuleTest = PageOnRecordingFrameTest;

// The Dastrel program's dialogs: cells from edit 1000, Start 1169, Back 1167, Next 1166,
// Record 1168, the indicator 1170, the reading 1176 and the hint 1190.
TEST_F(PageFromRuleTest, APointPageOnDastrelsIdsReadsShowsAndRecordsInItsOwnControls)
{
    CThreePointPage& page = Open(std::make_unique<CThreePointPage>(CCheckPageIds::Dastrel(), &m_frame.m_host));
    const CCheckPageIds ids = CCheckPageIds::Dastrel();
    for (int id : {1000, 1001, 1002, 1169, 1167, 1166, 1168, 1170, 1176, 1190, 991})
        EXPECT_NE(page.GetDlgItem(id), nullptr) << id;
    // A control found under one of these ids would mean that a part of the template was made under
    // a fixed number and not under the rule's id.
    for (int id : {998, 1056, 1057, 1058, 1059, 1060, 1112})
        EXPECT_EQ(page.GetDlgItem(id), nullptr) << id;

    Click(ids.nStartStop);
    // Take also empties the frame's list, so each later comparison sees just the messages sent
    // since the one before.
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344}}));
    EXPECT_EQ(Text(ids.nStartStop), "Стоп");
    EXPECT_TRUE(Enabled(ids.nRecord));
    EXPECT_TRUE(Enabled(ids.nNext));
    EXPECT_FALSE(Enabled(ids.nBack));

    // The frame answers while the command is being handled: the voltage is in the record before
    // the page reads it back, so the handler has to be set before the tick.
    m_frame.onMessage = [this](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = 1.25;
    };
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 0}}));
    EXPECT_EQ(Text(ids.nMeasured), "1.250");
    Click(ids.nNext);
    Click(ids.nRecord);
    // Next moved the page from point 1 to point 2, so the record lands at index 1 and the cells on
    // either side stay empty.
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 3),
              (std::vector<std::string>{"", "1.250", ""}));
    EXPECT_EQ(Text(ids.Cell(1)), "1.250");
    EXPECT_EQ(page.GetDlgItem(ids.Cell(1))->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(Enabled(ids.nBack));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "point_page_dastrel_ids.png"));

    Click(ids.nStartStop);
    // Only the last message is compared, so anything sent by Next, Record or the stop itself
    // before the switching off doesn't matter here.
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_LFMULT, CMD_OFF, CMD_OFF}));
}

using plat::DialogControl;

// The template creates controls under these numbers and WalkRule hands the same numbers to the
// page, so the two uses have to stay in step.
enum : int { kCurrent = 1030, kVoltage = 1031, kGenFreq = 1032, kLevel = 1029, kGraph = 1223 };

// Three points on the second line's dialogs, the middle one judged against 45 .. 125 Ω.
class CThreePointWalk : public CResistanceWalkPage {
public:
    // Six cells serve three points: 0 to 2 hold the frequencies in kHz, 3 to 5 the resistances.
    // The two rule functions are static because they run as arguments of the base constructor,
    // before this object's own part exists.
    explicit CThreePointWalk(CHostConnection* host) : CResistanceWalkPage(400, 6, PageRule(), 6, WalkRule(), host) {}

    static CCheckPageRule PageRule()
    {
        CCheckPageRule rule;
        rule.ids = CCheckPageIds::SecondLine();
        rule.flow = CPageFlow::SecondLine();
        rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
        rule.dStartWaitTimes = 0.0;
        rule.instruments = {UM_HFMULT, UM_HFGEN, UM_SELV};
        // Nine misses in a row are retried and the tenth lets the walk go on.
        rule.noValue = {10, CNoValueRule::Then::goOn};
        return rule;
    }
    static CResistanceWalkRule WalkRule()
    {
        CResistanceWalkRule rule;
        rule.nPoints = 3;
        rule.ids = {kCurrent, kVoltage, kGenFreq, kGraph, kLevel};
        rule.norm = CResistanceNorm{45.0, 125.0};
        // Points count from 0 here, so 1 is the middle one. The third point also measures 150 Ω,
        // above the limit of 125, yet stays uncoloured.
        rule.judged = [](int point) { return point == 1; };
        return rule;
    }
    // Goes through the window's message handling, unlike a direct call of the handler, and so
    // needs the page's current timer id.
    void Tick() { SendMessage(plat::WM_TIMER, m_nTimerId, 0); }

protected:
    void BuildTemplate() override
    {
        const CCheckPageIds& ids = m_rule.ids;
        plat::DialogTemplate dialog{260, 170, {
            {DialogControl::group, ids.nFrame, {4, 4, 252, 162}},
            {DialogControl::frame, kGraph, {12, 12, 236, 80}, "", nullptr, plat::WS_HIDDEN},
            {DialogControl::edit, kLevel, {12, 136, 30, 12}},
            {DialogControl::edit, kGenFreq, {48, 136, 40, 12}, "", nullptr, plat::ES_READONLY},
            {DialogControl::edit, kCurrent, {94, 136, 40, 12}, "", nullptr, plat::ES_READONLY},
            {DialogControl::edit, kVoltage, {140, 136, 40, 12}, "", nullptr, plat::ES_READONLY},
            {DialogControl::button, ids.nStartStop, {190, 136, 50, 14}, "Старт"},
            {DialogControl::label, ids.nSpin, {244, 139, 8, 8}, "|"},
        }};
        for (int k = 0; k < Points(); ++k) {
            // The upper row holds the editable frequencies and the lower one the read-only
            // results. ResultCell(k) has to come to 3 + k, the place where the test looks for the
            // resistance of point k.
            dialog.items.push_back({DialogControl::edit, ids.Cell(k), {12 + 34 * k, 100, 30, 12}});
            dialog.items.push_back({DialogControl::edit, ids.Cell(ResultCell(k)), {12 + 34 * k, 116, 30, 12}, "",
                                    nullptr, plat::ES_READONLY});
        }
        plat::BuildDialogTemplate(*this, dialog);
    }
    void OnFirstActivation() override
    {
        PlaceGraph();
        // The frequencies run from 100 to 102 kHz, which leaves 1 kHz free at either end of the
        // axis.
        m_graph.SetMinMaxX(99000.0, 103000.0);
        m_graph.ShowGraph();
    }
    void ResetResults() override
    {
        // The fields are read into the cells first, so that the walk starts from the frequencies
        // as they now stand in the edits.
        UpdateDataGuarded(plat::TRUE);
        StartWalk();
    }
};

// An input of 100 Ω at 100 kHz and 150 Ω above it, fed from an ideal source.
class ResistanceWalkFromRule : public testing::Test {
protected:
    void SetUp() override
    {
        // A code of 2344 is 100 ms, on the scale where 4688 is 200 ms.
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_nTizm[3] = 2344;
        // Set before the page exists, so that the first command it sends is already answered.
        m_frame.onMessage = [this](const pagetest::Sent& s) { Answer(s); };
        m_pPage = std::make_unique<CThreePointWalk>(&m_frame.m_host);
        for (int k = 0; k < 3; ++k) {
            m_pPage->m_strCell[size_t(k)] = std::to_string(100 + k);
            m_pPage->m_strCell[size_t(3 + k)] = "---";
        }
        // The sheet gets a plain pointer; the page stays owned by m_pPage.
        m_sheet.AddPage(m_pPage.get());
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
    }

    // Plays the instruments: it remembers the generator's frequency and, when a meter is asked,
    // writes into the record what that meter would show.
    void Answer(const pagetest::Sent& s)
    {
        halvorsk::tagVirtualPribor& p = m_frame.m_pribor;
        // The command carries hundredths of a hertz: 10100000 becomes 101000 Hz.
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dFreq = double(s.value) / 100.0;
        // The voltmeter's range comes from its request record and not from the message, whose
        // value carries the range for the ammeter below.
        if (s.message == UM_SELV && s.code == CMD_ON)
            p.m_SelV.m_nRange = m_frame.m_selv.m_nRange.Get();
        if (s.message == UM_HFMULT && s.code == CMD_SET_RANGE_I)
            p.m_HMult.m_nRangeI = int(s.value);
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            p.m_SelV.m_dU = 2.0;
        // At 100 kHz the current is 2.0 / 100 = 0.02 A; at 101 and 102 kHz, past the switch at
        // 100.5 kHz, it is 2.0 / 150.
        if (s.message == UM_HFMULT && s.code == CMD_READ_I)
            p.m_HMult.m_dI = 2.0 / (m_dFreq < 100500.0 ? 100.0 : 150.0);
    }
    // Tells whether a command was among the saved messages, whatever its value or place. The
    // function hides the type of the same name inside this fixture, which is why the type is
    // written with its namespace here.
    bool Sent(plat::UINT meter, plat::WPARAM code) const
    {
        return std::any_of(m_sent.begin(), m_sent.end(),
                           [&](const pagetest::Sent& s) { return s.message == meter && s.code == code; });
    }
    bool Red(int cell) const
    {
        return m_pPage->GetDlgItem(1000 + cell)->palette().color(QPalette::Base) == QColor(255, 0, 0);
    }

    // Members are destroyed in reverse order, so the page goes before the sheet it was added to,
    // and both go before the frame they point to.
    pagetest::RecordingPageFrame m_frame;
    plat::CPropertySheet m_sheet{"Лист", &m_frame};
    std::unique_ptr<CThreePointWalk> m_pPage;
    std::vector<pagetest::Sent> m_sent;
    double m_dFreq = 0.0;
};

TEST_F(ResistanceWalkFromRule, ATickReadsBothMetersWritesTheResistanceAndJudgesOnlyTheJudgedPoint)
{
    m_pPage->SendCommand(plat::UINT(CCheckPageIds::SecondLine().nStartStop));
    ASSERT_TRUE(m_pPage->IsRunning());
    // Drops the messages of the start, so that m_sent holds those of the first tick alone.
    m_frame.Take();

    m_pPage->Tick();
    m_sent = m_frame.Take();
    EXPECT_TRUE(Sent(UM_SELV, CMD_READ_U));
    EXPECT_TRUE(Sent(UM_HFMULT, CMD_READ_I));
    // 2.0 V over 0.02 A gives 100, so the reading was taken at 100 kHz. The generator field
    // already shows the next point, because the same tick retunes after it has measured.
    EXPECT_EQ(m_pPage->m_strCell[3], "100");
    EXPECT_EQ(m_pPage->GetDlgItemText(kVoltage).toStdString(), "2.000");
    EXPECT_EQ(m_pPage->GetDlgItemText(kGenFreq).toStdString(), "101000");

    m_pPage->Tick();
    m_pPage->Tick();
    // The third tick measures the last point and ends the run without a click on Stop.
    EXPECT_FALSE(m_pPage->IsRunning());
    EXPECT_EQ((std::vector<std::string>{m_pPage->m_strCell.begin() + 3, m_pPage->m_strCell.begin() + 6}),
              (std::vector<std::string>{"100", "150", "150"}));
    // 150 Ω is out of the norm on the judged point only.
    EXPECT_EQ((std::vector<bool>{Red(3), Red(4), Red(5)}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(m_pPage->m_graph.GetCountPoints(), 3);
    QCoreApplication::processEvents();  // the graph redraws on a queued call
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "resistance_walk_from_rule.png"));
}

}  // namespace page_from_rule_test
