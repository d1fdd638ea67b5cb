// Check 142's page in its sheet on a recording frame that answers the LF multimeter: the sockets'
// norms, the walk over the ticked boards with a Yes/No/Cancel prompt per socket, the live reading
// that "Дальше" stores, the two modes' cells and the generator of the test signal, the power
// unit's typed divisions judged at the end, and the switching off.
#include "GorlimbSheetOnFrame.h"

#include "PageProv122.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/resources.h"

#include <algorithm>

namespace node_sockets_page_test {

using gorlimb::CPageProv122;
using pagetest::Sent;
using P = CPageProv122;

constexpr int kStart = 1179;
constexpr int kPowerUnit = 10;  // the last board: the power unit's own meter

class NodeSockets : public GorlimbSheetOnFrame<CPageProv122> {
protected:
    NodeSockets()
    {
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_LFMULT && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_LMult.m_dU = m_dVolts;
        };
    }
    // Only the boards given ticked.
    void TickBoards(std::initializer_list<int> boards)
    {
        for (int node = 0; node < P::kNodes; ++node)
            m_pPage->CheckDlgButton(P::IDC_FIRST_NODE + node,
                                    std::find(boards.begin(), boards.end(), node) != boards.end() ? 1 : 0);
    }
    static std::string Prompt(int socket)
    {
        return plat::LoadString(P::kFirstPrompt + unsigned(socket)) + plat::LoadString(P::kAnswerKeys);
    }
    // The socket's prompt answered "Да" at the next tick, its reading `volts` shown at once.
    void Measure(int socket, double volts)
    {
        m_dVolts = volts;
        m_answerer.Answer(plat::IDYES, Prompt(socket));
        Tick();
        ASSERT_EQ(m_pPage->Socket(), socket);
        ASSERT_EQ(m_pPage->GetDlgItemText(P::IDC_READING).toStdString(), plat::Format("%0.3f", volts));
    }
    std::string Cell(int i) const { return m_pPage->m_strCell[size_t(i)]; }

    double m_dVolts = 0.0;
};

// Both bounds of each norm inside; socket 1 passes at 3 V and up or at 0.8 V and down.
TEST_F(NodeSockets, TheSocketsNormsHoldTheirBounds)
{
    const struct {
        int socket;
        double volts;
        bool passes;
    } cases[] = {{1, 0.8, true},   {1, 0.81, false},  {1, 3.0, true},   {1, 2.99, false}, {2, 0.5, true},
                 {2, 0.49, false}, {9, 0.8, true},    {9, 0.801, false}, {5, 0.22, true}, {5, 0.26, true},
                 {5, 0.261, false}, {20, 4.5, true},  {20, 3.0, true},  {20, 2.99, false}, {21, 20.0, true},
                 {21, 40.0, true}, {21, 40.01, false}};
    for (const auto& c : cases)
        EXPECT_EQ(P::Passes(c.socket, c.volts), c.passes) << c.socket << ": " << c.volts;
    CPageProv122& page = Open(142);
    page.CheckNorm(4, 21, 0.3);
    EXPECT_EQ(page.Norms()[25], 0);
    EXPECT_EQ(page.Norms()[4], 1) << "the other mode's cell";
    page.CheckNorm(21, 0, 0.0);
    EXPECT_EQ(std::count(page.Norms().begin(), page.Norms().end(), 0), 1) << "no socket 22";
    EXPECT_TRUE(Red(1000 + 25));
}

// "Фвых2" alone: its sockets 8 and 9 are asked and read with the test signal on, "Дальше"
// stores each against the norm, and the check ends after socket 9 with both instruments off.
TEST_F(NodeSockets, OnlyOneBoardsSocketsAreAskedThenTheCheckEnds)
{
    CPageProv122& page = Open(142);
    TickBoards({3});
    EXPECT_EQ(page.NextSocket(0), 8);
    EXPECT_EQ(page.NextSocket(8), 9);
    EXPECT_GT(page.NextSocket(9), P::kSockets);
    Click(kStart);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, kMeterTimeCode},
                                                 {UM_LFMULT, CMD_SET_RANGE_U, 3},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 1},
                                                 {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFGEN, CMD_ON, kMeterTimeCode},
                                                 {UM_LFGEN, CMD_SET_LEVEL_LF, 1400},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 312000}}));
    EXPECT_FALSE(Enabled(P::IDC_WITH_SIGNAL));
    EXPECT_FALSE(Enabled(P::IDC_FIRST_NODE));
    EXPECT_TRUE(Enabled(1000 + 7)) << "socket 8's cell";
    Measure(8, 0.65);
    EXPECT_EQ(Background(1000 + 7), QColor(0, 0, 255));
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "gorlimb_page_122_running.png"));
    Tick();
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_LFMULT, CMD_READ_U, 0})) << "the live reading every tick";
    Click(P::IDC_NEXT);
    EXPECT_EQ(Cell(7), "0.650");
    EXPECT_FALSE(Enabled(1000 + 7));
    Measure(9, 0.81);
    Click(P::IDC_NEXT);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Cell(8), "0.810");
    EXPECT_TRUE(Red(1000 + 8));
    EXPECT_FALSE(Red(1000 + 7));
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{Prompt(8), Prompt(9)}));
    const std::vector<Sent> sent = m_frame.Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_LFMULT, CMD_OFF, CMD_OFF}), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_LFGEN, CMD_OFF, CMD_OFF}), sent.end());
    EXPECT_TRUE(Enabled(P::IDC_FIRST_NODE));
    EXPECT_EQ(page.GetDlgItemText(P::IDC_READING), "");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "gorlimb_page_122_done.png"));
}

// "В реальной схеме": the limiter's sockets go into cells 21-23, the ranges change as the
// sockets ask, and the LF generator is never switched on or set.
TEST_F(NodeSockets, TheWorkingCircuitFillsTheSecondColumnWithoutTheGenerator)
{
    CPageProv122& page = Open(142);
    TickBoards({0});
    page.CheckDlgButton(P::IDC_IN_CIRCUIT, 1);
    Click(kStart);
    EXPECT_EQ(page.ModeBase(), 21);
    Measure(1, 0.5);
    m_frame.Take();
    Click(P::IDC_NEXT);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_SET_RANGE_U, 2}, {UM_LFMULT, CMD_RESTART_FREQ, 0}}));
    Measure(2, 0.62);
    m_frame.Take();
    Click(P::IDC_NEXT);
    EXPECT_TRUE(m_frame.Take().empty()) << "socket 3 keeps the range";
    Measure(3, 0.58);
    Click(P::IDC_NEXT);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin() + 21, page.m_strCell.begin() + 24),
              (std::vector<std::string>{"0.500", "0.620", "0.580"}));
    EXPECT_EQ(Cell(0), "T1");
    for (const Sent& sent : m_frame.Sent_())
        if (sent.message == UM_LFGEN) {
            EXPECT_EQ(sent.code, CMD_OFF) << "only switched off, as every stop does";
        }
}

// "Нет" at every prompt walks every socket and ends the check: the cells keep their texts and
// none is judged; "Отмена" ends the check at once.
TEST_F(NodeSockets, NoAtEveryPromptLeavesTheCellsAndCancelEnds)
{
    CPageProv122& page = Open(142);
    Click(kStart);
    for (int socket = 1; socket <= P::kSockets; ++socket) {
        m_answerer.Answer(plat::IDNO, Prompt(socket));
        Tick();
    }
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), size_t(P::kSockets));
    for (int i = 0; i < 2 * P::kSockets; ++i) {
        EXPECT_EQ(Cell(i), "T" + std::to_string(i + 1));
        EXPECT_FALSE(Red(1000 + i)) << i;
    }
    Click(kStart);
    m_answerer.Answer(plat::IDCANCEL, Prompt(1));
    Tick();
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(Cell(0), "T1");
}

// The power unit's socket: "Да" lets the user type the divisions, which the end of the check
// judges; the live reading never reaches the cell.
TEST_F(NodeSockets, ThePowerUnitsTypedDivisionsAreJudgedAtTheEnd)
{
    CPageProv122& page = Open(142);
    TickBoards({kPowerUnit});
    for (const auto& [typed, passes] : {std::pair{"25", true}, std::pair{"45", false}}) {
        SCOPED_TRACE(typed);
        Click(kStart);
        Measure(21, 1.234);
        EXPECT_TRUE(Enabled(1000 + 20));
        page.SetDlgItemText(1000 + 20, typed);
        Click(P::IDC_NEXT);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(Cell(20), typed);
        EXPECT_EQ(page.Norms()[20], passes ? 1 : 0);
        EXPECT_EQ(Red(1000 + 20), !passes);
    }
}

// "Дальше" before the socket's first reading, or on the host's mark of a meter without a value,
// stores none, and the cell fails its norm (socket 1 would pass a 0).
TEST_F(NodeSockets, WithoutAReadingTheCellStoresNoneAndFails)
{
    CPageProv122& page = Open(142);
    TickBoards({0});
    Click(kStart);
    Click(P::IDC_NEXT);
    EXPECT_EQ(Cell(0), "не изм.");
    EXPECT_TRUE(Red(1000));
    Measure(2, -9999.0);
    Click(P::IDC_NEXT);
    EXPECT_EQ(Cell(1), "не изм.");
    EXPECT_EQ(page.Norms()[1], 0);
}

// No board ticked: the start switches both instruments off again at once.
TEST_F(NodeSockets, NoBoardTickedStopsAtOnce)
{
    CPageProv122& page = Open(142);
    TickBoards({});
    Click(kStart);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_OFF, CMD_OFF}, {UM_LFGEN, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(m_answerer.Texts().empty());
}

// Stored results are judged when the sheet opens; a cell never filled in is not.
TEST_F(NodeSockets, StoredResultsAreJudgedWhenTheSheetOpens)
{
    std::vector<std::string> cells;
    for (int i = 0; i < 2 * P::kSockets; ++i)
        cells.push_back("T" + std::to_string(i + 1));
    cells[0] = "0.9";
    cells[4] = "0.24";
    cells[41] = "19";
    cells[21] = "не изм.";
    Open(142, cells);
    EXPECT_TRUE(Red(1000));
    EXPECT_TRUE(Red(1021)) << "no reading passes no norm";
    EXPECT_FALSE(Red(1004));
    EXPECT_TRUE(Red(1041));
    EXPECT_FALSE(Red(1001));
}

}  // namespace node_sockets_page_test
