// The command edge frequencies page in a sheet over a recording frame on the manual clock, with
// a scripted receiver whose command outputs on D1 are open within 22.5 Hz of each command's
// nominal frequency: the rows from the header, the width norms, the search 1 Hz a tick down
// and up from the nominal with its waits, the hand-tuned control rows, unticked rows kept, the
// refusals and the wrong wiring, and a picture of the sheet after a run.
#include "PageProv112.h"

#include "QuilbrexPageTestKit.h"

#include "CommandList.h"
#include "CommandValue.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace command_edges_test {

using pagetest::Sent;
using quilbrex::CPageProv112;

constexpr double kF0 = 100000;
constexpr plat::COLORREF kBlue = plat::RGB(0, 0, 255);
constexpr plat::COLORREF kRed = plat::RGB(255, 0, 0);

class TestPage : public CPageProv112 {
public:
    using CPageProv112::CPageProv112;
    using CCheckPageKit::m_bBusy;
    using CCheckPageKit::m_nTimerId;
};

class CommandEdgesTest : public QuilbrexPageTest {
protected:
    void SetUp() override
    {
        QuilbrexPageTest::SetUp();
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        Header(26, "8 - ROR-O ");
        for (int i = 0; i < CPageProv112::kCells; ++i)
            m_page.m_strCell[size_t(i)] = "T" + std::to_string(i + 1);
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    void Open()
    {
        m_page.Attach(m_app->PageContext());
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("CSheetProv11"));
        // A sheet that is no check's hands the page no frame: the test gives it one.
        m_page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    // The receiver: each command's output open within 22.5 Hz of its nominal frequency while
    // the generator gives at least 1 V, closed elsewhere; unwired (`m_bWired` false), D1 stays
    // closed.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dFreq = s.value / 100.0;
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
            m_dLevel = s.value / 1000.0;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = OutputOpen() ? 0 : 1;
    }
    bool OutputOpen() const
    {
        if (!m_bWired)
            return false;
        for (int t = 0; t < 8; ++t)
            if (std::fabs(m_dFreq - kF0 - CPageProv112::TableOffset(t)) < 22.5 && m_dLevel >= 1.0)
                return true;
        return false;
    }
    void Tick() { m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0); }
    void Start()
    {
        m_page.SendCommand(CPageProv112::IDC_START_STOP);
    }
    // Ticks until the run leaves the command rows (or stops); false after too many.
    bool TickThroughCommands()
    {
        for (int ticks = 0; ticks < 2000; ++ticks) {
            if (!m_page.IsRunning() || m_page.TableIndex(m_page.m_nRow) >= CPageProv112::kFirstControlRow)
                return true;
            Tick();
        }
        return false;
    }
    void Spin(int delta) { m_page.OnDeltaPos(CPageProv112::IDC_UPDOWN, delta); }
    // The background the list gives a cell.
    plat::COLORREF Background(int row, int column) const
    {
        plat::NMLVCUSTOMDRAW draw;
        draw.nItem = row;
        draw.iSubItem = column;
        m_page.List()->OnCustomDraw(draw);
        return draw.clrTextBk;
    }
    std::string Cell(int i) const { return m_page.m_strCell[size_t(i)]; }
    // The frequencies sent to the generator, Hz above F0.
    std::vector<double> SentOffsets(const std::vector<Sent>& sent) const
    {
        std::vector<double> offsets;
        for (const Sent& s : sent)
            if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
                offsets.push_back(s.value / 100.0 - kF0);
        return offsets;
    }

    TestPage m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{QStringLiteral("Граничные частоты команд"), &m_frame};
    double m_dFreq = 0, m_dLevel = 0;
    bool m_bWired = true;
};

TEST_F(CommandEdgesTest, RowsFollowTheHeadersCommandCount)
{
    const struct {
        const char* counterpart;
        int rows;
    } kCases[] = {{"8 - ROR-O ", 10}, {"16 - ROR-O", 18}, {"40 - ?", 34}, {"нет", 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.counterpart);
        Header(26, c.counterpart);
        TestPage page(&m_frame.m_host);
        plat::CPropertySheet sheet(QStringLiteral("Лист"), &m_frame);
        page.Attach(m_app->PageContext());
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("CSheetProv11"));
        CCommandList& list = *page.List();
        ASSERT_EQ(list.GetItemCount(), c.rows);
        const int commands = c.rows - 2;
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_TRUE(list.GetCheck(row));
            const bool control = row >= commands;
            EXPECT_EQ(list.GetItemText(row, 0).toStdString(),
                      control ? "КЧ" + std::to_string(row - commands + 1) : "ПА" + std::to_string(row + 1));
            EXPECT_EQ(int(list.GetItemData(row)), control ? 32 + row - commands : row);
        }
        sheet.DestroyWindow();
    }
}

// Both ends included; a stored width still "T…" keeps its flag, a stored one is judged.
TEST_F(CommandEdgesTest, WidthNormsAndStoredWidths)
{
    const struct {
        int t;
        double width;
        int pass;
    } kCases[] = {{0, 44, 1}, {0, 48, 1}, {0, 43, 0}, {0, 49, 0}, {31, 46, 1},
                  {32, 154, 1}, {33, 166, 1}, {32, 153, 0}, {33, 167, 0}, {32, 46, 0}};
    for (const auto& c : kCases) {
        m_page.CheckNorm(c.t, c.width);
        EXPECT_EQ(m_page.m_bNorm[size_t(c.t)], c.pass) << c.t << ": " << c.width;
    }
    m_page.m_bNorm.fill(1);
    m_page.m_strCell[102 + 1] = "49";
    m_page.m_strCell[102 + 32] = "160";
    Open();
    for (int t = 0; t < CPageProv112::kTableSize; ++t)
        EXPECT_EQ(m_page.m_bNorm[size_t(t)], t == 1 ? 0 : 1) << t;
    EXPECT_EQ(m_page.List()->GetItemText(1, 4).toStdString(), "49");
    EXPECT_EQ(Background(1, 0), kRed);
    EXPECT_EQ(Background(1, 4), kRed);
    EXPECT_EQ(Background(0, 4), plat::CLR_DEFAULT);
    EXPECT_EQ(m_page.List()->GetItemText(0, 4).toStdString(), "T103");
}

// A command's lower edge is sought downwards and its upper edge upwards, each from the nominal,
// 1 Hz a tick with 0.5 s after each step; unticked rows keep their cells.
TEST_F(CommandEdgesTest, CommandEdgesFoundHertzByHertzFromTheNominal)
{
    Open();
    for (int row = 2; row < 10; ++row)
        m_page.List()->SetCheck(row, plat::FALSE);
    m_page.List()->SetCheck(1, plat::FALSE);
    Expect(32854);
    Start();
    ASSERT_TRUE(m_page.IsRunning());
    const std::vector<Sent> start = m_frame.Take();
    ASSERT_GE(start.size(), 5u);
    EXPECT_EQ(start[0], (Sent{UM_HFGEN, CMD_ON, 2344}));
    EXPECT_EQ(start[1], (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 5000}));
    EXPECT_EQ(SentOffsets(start), (std::vector<double>{3060, 1140}));
    EXPECT_EQ(start.back(), (Sent{UM_RELAYS, CMD_READ_INPUTS, 0}));
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv112::IDC_LEVEL).toStdString(), "5.000");
    EXPECT_EQ(Background(0, 1), kBlue) << "the edge sought";
    EXPECT_EQ(Background(0, 3), plat::CLR_DEFAULT);

    while (m_page.m_nEdge == 0 && m_page.IsRunning())
        Tick();
    std::vector<Sent> lower = m_frame.Take();
    std::vector<double> expected;
    for (int step = 1; step <= 23; ++step)
        expected.push_back(1140 - step);
    expected.push_back(3060);  // the upper edge's search starts from the control frequency
    expected.push_back(1140);
    EXPECT_EQ(SentOffsets(lower), expected);
    EXPECT_EQ(Cell(0), "1117");
    EXPECT_EQ(Background(0, 3), kBlue);

    const int64_t upperStart = m_frame.m_clock.Now();
    ASSERT_TRUE(TickThroughCommands());
    const std::vector<Sent> upper = m_frame.Take();
    const std::vector<double> offsets = SentOffsets(upper);
    ASSERT_GE(offsets.size(), 23u);
    for (int step = 1; step <= 23; ++step)
        EXPECT_EQ(offsets[size_t(step - 1)], 1140 + step);
    EXPECT_GE(m_frame.m_clock.Now() - upperStart, 23 * 500);
    EXPECT_EQ(Cell(2), "1163");
    EXPECT_EQ(Cell(1), "1140");
    EXPECT_EQ(Cell(102), "46");
    EXPECT_EQ(m_page.m_bNorm[0], 1);
    EXPECT_EQ(Cell(3), "T4") << "an unticked row keeps its cells";
    EXPECT_EQ(Cell(103), "T104");
    EXPECT_EQ(m_page.List()->GetItemText(0, 4).toStdString(), "46");
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "quilbrex_command_edges_after_run.png"));
}

// The control rows: the generator at the control frequency, tuned by the up-down between
// ticks, each edge taken by "Дальше"; after the last row the run stops and the generator is off.
TEST_F(CommandEdgesTest, ControlRowsTunedByHandWithNext)
{
    Open();
    for (int row = 0; row < 8; ++row)
        m_page.List()->SetCheck(row, plat::FALSE);
    Expect(32858);
    Start();
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(SentOffsets(m_frame.Take()), (std::vector<double>{3060}));
    EXPECT_TRUE(m_page.GetDlgItem(CPageProv112::IDC_NEXT)->isEnabled());
    EXPECT_TRUE(m_page.GetDlgItem(CPageProv112::IDC_UPDOWN)->isEnabled());
    const struct {
        int down, up;
    } kSpins[] = {{-81, 80}, {-70, 96}};
    for (const auto& spin : kSpins) {
        Spin(spin.down);
        Tick();
        Expect(32859);
        m_page.SendCommand(CPageProv112::IDC_NEXT);
        Spin(spin.up);
        Tick();
        if (&spin == &kSpins[0])
            Expect(32858);
        m_page.SendCommand(CPageProv112::IDC_NEXT);
    }
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(SentOffsets(m_frame.Sent_()), (std::vector<double>{2979, 3140, 3110, 3276}));
    const std::vector<std::string> cells = {Cell(96), Cell(97), Cell(98), Cell(134), Cell(99), Cell(100), Cell(101), Cell(135)};
    EXPECT_EQ(cells, (std::vector<std::string>{"2979", "3060", "3140", "161", "3110", "3193", "3276", "166"}));
    EXPECT_EQ(m_page.m_bNorm[32], 1);
    EXPECT_EQ(m_page.m_bNorm[33], 1);
    EXPECT_EQ(m_frame.Sent_().back(), (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(m_answerer.Texts().size(), 4u);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "quilbrex_command_edges_control_rows.png"));
}

TEST_F(CommandEdgesTest, RefusalsAndTheWrongWiring)
{
    Open();
    Header(10, "T11");
    Expect(32862);
    Start();
    EXPECT_FALSE(m_page.IsRunning());
    Header(10, "100");
    m_page.OnInvertSelection();
    Start();
    EXPECT_FALSE(m_page.IsRunning()) << "no row ticked";
    EXPECT_TRUE(m_frame.Take().empty());

    m_page.OnInvertSelection();
    m_bWired = false;
    Expect(32854);
    Expect(32795);
    Start();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
    EXPECT_EQ(m_answerer.Texts().size(), 3u);
    EXPECT_TRUE(m_page.GetDlgItem(CPageProv112::IDC_LIST)->isEnabled());
    EXPECT_EQ(m_page.m_contact.GetOnOffContact(), contact::CContact::kIdle);
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv112::IDC_LEVEL).toStdString(), "5.000") << "kept for the next run";
    Expect(32854);
    Expect(32795);
    Start();
    EXPECT_EQ(m_frame.Take()[1], (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 5000}));
}

// Stop inside a step's wait: nothing more is sent but the generator's switching off.
TEST_F(CommandEdgesTest, StopInsideAStepsWaitSendsNothingMore)
{
    Open();
    m_answerer.Answer(plat::IDOK);
    Start();
    m_frame.Take();
    m_frame.onMessage = [this](const Sent& s) {
        Answer(s);
        if (s.code == CMD_SET_FREQ_HF)
            QTimer::singleShot(0, &m_page, [this] { m_page.SendCommand(CPageProv112::IDC_START_STOP); });
    };
    Tick();
    EXPECT_FALSE(m_page.IsRunning());
    Tick();
    const std::vector<Sent> sent = m_frame.Take();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].code, plat::WPARAM(CMD_SET_FREQ_HF));
    EXPECT_EQ(sent[2], (Sent{UM_HFGEN, CMD_OFF, CMD_OFF}));
}

}  // namespace command_edges_test
