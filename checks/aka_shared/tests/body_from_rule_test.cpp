// The second line's command edges body built from the АКА receivers' rule and header map, in a
// sheet over a recording frame on the manual clock, with a scripted receiver whose command
// outputs are open within 22.5 Hz of each command's nominal frequency: the rows and F0 from the
// АКА header, no width ever out of norm, and a command's edges found with the АКА retuning
// waits; a picture of the page after the run.
#include "AkaReceiverRules.h"
#include "RecordingPageFrame.h"

#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "SecondLineProfile.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace body_from_rule_test {

using pagetest::Sent;

constexpr double kF0 = 24000;

class TestPage : public CCommandEdgesPage {
public:
    using CCommandEdgesPage::CCommandEdgesPage;
    using CCheckPageKit::m_nTimerId;
};

CCheckProfile AkaProfile()
{
    CCheckProfile profile = SecondLineProfile();
    profile.m_nCells = {50, CCommandEdgesPage::kCells};
    profile.m_typeArrays = {{CPageProtocolView::kHeaderType, 0}, {11, 1}};
    profile.m_header = aka::AkaReceiverHeaderMap();
    return profile;
}

class BodyFromRuleTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 2344;  // 100 ms
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        Header(0, "16");
        Header(1, "24");
        Header(2, "28");
    }
    void TearDown() override
    {
        for (plat::CPropertySheet* sheet : {&m_sheet, &m_otherSheet})
            if (sheet->GetSafeHwnd())
                sheet->DestroyWindow();
    }
    void Header(int index, const std::string& text) { ASSERT_TRUE(SetProtocolValue(m_protocol, 2, index, text)); }
    // The page on the АКА protocol in the sheet, its cells "T…" but for those given.
    void Open(TestPage& page, plat::CPropertySheet& sheet, const std::map<int, std::string>& cells = {})
    {
        for (int i = 0; i < CCommandEdgesPage::kCells; ++i)
            page.m_strCell[size_t(i)] = cells.count(i) ? cells.at(i) : "T" + std::to_string(i + 1);
        page.Attach({m_frame.m_host, m_view, 0});
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("CSheetProv11"));
        // A sheet that is no check's hands the page no frame: the test gives it one.
        page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dFreq = s.value / 100.0;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = OutputOpen() ? 0 : 1;
    }
    bool OutputOpen() const
    {
        for (int t = 0; t < 16; ++t)
            if (std::fabs(m_dFreq - kF0 - CCommandEdgesPage::TableOffset(t)) < 22.5)
                return true;
        return false;
    }
    plat::COLORREF Background(TestPage& page, int row, int column)
    {
        plat::NMLVCUSTOMDRAW draw;
        draw.nItem = row;
        draw.iSubItem = column;
        page.List()->OnCustomDraw(draw);
        return draw.clrTextBk;
    }
    // Where the first frequency `offset` Hz above F0 was sent from message `start` on, and the
    // time (ms) from it to the next message.
    std::pair<size_t, int64_t> WaitAfter(double offset, size_t start) const
    {
        const std::vector<Sent>& sent = m_frame.Sent_();
        for (size_t i = start; i + 1 < sent.size(); ++i)
            if (sent[i].message == UM_HFGEN && sent[i].code == CMD_SET_FREQ_HF && sent[i].value == std::lround((kF0 + offset) * 100))
                return {i, m_frame.Times()[i + 1] - m_frame.Times()[i]};
        return {sent.size(), -1};
    }
    void Tick() { m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0); }

    CCheckProfile m_profile = AkaProfile();
    ProtocolData m_protocol{m_profile};
    CPageProtocolView m_view{m_protocol, {}};
    pagetest::RecordingPageFrame m_frame;
    TestPage m_page{aka::AkaCommandEdges(), &m_frame.m_host};
    plat::CPropertySheet m_sheet{QStringLiteral("Граничные частоты команд"), &m_frame};
    TestPage m_otherPage{aka::AkaCommandEdges(), &m_frame.m_host};
    plat::CPropertySheet m_otherSheet{QStringLiteral("Граничные частоты команд"), &m_frame};
    plat::TestAnswerer m_answerer;
    double m_dFreq = 0;
};

// The version in cell 0 gives the command rows, cell 1 F0 in kHz; a stored width is never
// judged: the АКА page applies no norm.
TEST_F(BodyFromRuleTest, TheAkaHeaderGivesTheRowsAndNoWidthIsOutOfNorm)
{
    Header(0, "32");
    Open(m_page, m_sheet, {{102 + 1, "49"}, {102 + 32, "10"}});
    Header(0, "16");
    Open(m_otherPage, m_otherSheet);
    const struct {
        TestPage& page;
        int rows;
    } kCases[] = {{m_page, 34}, {m_otherPage, 18}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rows);
        CCommandList& list = *c.page.List();
        ASSERT_EQ(list.GetItemCount(), c.rows);
        EXPECT_EQ(list.GetItemText(c.rows - 3, 0).toStdString(), "ПА" + std::to_string(c.rows - 2));
        EXPECT_EQ(list.GetItemText(c.rows - 2, 0).toStdString(), "КЧ1");
        EXPECT_EQ(list.GetItemText(c.rows - 1, 0).toStdString(), "КЧ2");
        // КЧ1 and КЧ2 keep the 33rd and 34th command's cells, 96-101 and 134, 135, in either version.
        EXPECT_EQ(int(list.GetItemData(c.rows - 2)), 32);
        EXPECT_EQ(int(list.GetItemData(c.rows - 1)), 33);
        EXPECT_EQ(c.page.m_dBandFreq, kF0);
        for (int t = 0; t < CCommandEdgesPage::kTableSize; ++t)
            EXPECT_EQ(c.page.m_bNorm[size_t(t)], 1) << t;
    }
    EXPECT_EQ(m_page.List()->GetItemText(1, 4).toStdString(), "49");
    EXPECT_EQ(Background(m_page, 1, 4), plat::CLR_DEFAULT);
}

// ПА1 with F0 = 24 kHz: the generator rests at 27060 Hz, goes to 25140 Hz and steps down 1 Hz
// a tick; its edges 1117 and 1163 Hz above F0. Before the upper search the row is tuned again
// with 0.1 s after the rest frequency and 0.2 s after the nominal.
TEST_F(BodyFromRuleTest, ACommandsEdgesWithTheAkaRetuning)
{
    Open(m_page, m_sheet);
    for (int row = 1; row < m_page.List()->GetItemCount(); ++row)
        m_page.List()->SetCheck(row, plat::FALSE);
    m_answerer.Answer(plat::IDOK);
    m_page.SendCommand(CCommandEdgesPage::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    const std::vector<Sent> start = m_frame.Take();
    ASSERT_GE(start.size(), 4u);
    EXPECT_EQ(start[2], (Sent{UM_HFGEN, CMD_SET_FREQ_HF, 2706000}));
    EXPECT_EQ(start[3], (Sent{UM_HFGEN, CMD_SET_FREQ_HF, 2514000}));

    for (int ticks = 0; ticks < 200 && m_page.m_nEdge == 0 && m_page.IsRunning(); ++ticks)
        Tick();
    EXPECT_EQ(m_page.m_strCell[0], "1117");
    const auto [rest, restWait] = WaitAfter(3060, 0);
    EXPECT_GE(restWait, 100) << "after the rest frequency";
    EXPECT_GE(WaitAfter(1140, rest).second, 200) << "after the nominal";

    for (int ticks = 0; ticks < 200 && m_page.IsRunning(); ++ticks)
        Tick();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell[2], "1163");
    EXPECT_EQ(m_page.m_strCell[1], "1140");
    EXPECT_EQ(m_page.m_strCell[102], "46");
    EXPECT_EQ(m_page.m_strCell[3], "T4") << "an unticked row keeps its cells";
    EXPECT_EQ(m_frame.Sent_().back(), (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "secondline_aka_command_edges_after_run.png"));
}

}  // namespace body_from_rule_test
