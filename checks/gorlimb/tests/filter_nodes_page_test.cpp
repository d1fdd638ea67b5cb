// Check 139's page over a recording frame on the manual clock, the test playing the receiver: a
// command's output filter passes 0.1111 of its input at the channel's frequency, falling away
// linearly to nothing 80 Hz off it, and its node's relay closes D1 once the filter puts out
// 115 mV; the control channel's Ф 3,12 passes 0.16667 falling to nothing 200 Hz off 3120 Hz, and
// its limiter opens D1 from 0.675 V at the input on. The LF multimeter reads the filter's output.
#include "PageProv91.h"

#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace filter_nodes_page_test {

using gorlimb::CPageProv91;
using pagetest::Sent;

using Page = TickedPage<CPageProv91>;

class FilterNodesPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter's 100 ms pace the page
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.m_setup.m_dLGenUMax = 10.0;
        m_frame.onMessage = [this](const Sent& s) { Device(s); };
        // The user wires the row the prompt names.
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            if (box.caption == "Контрольная команда")
                m_nWired = CPageProv91::kControlRow;
            else if (!box.caption.empty())
                m_nWired = std::atoi(box.caption.c_str()) - 1;
        });
    }
    // The page opened with its cells as `cells` sets them.
    void Open(const std::function<void(Page&)>& cells = {})
    {
        auto page = std::make_unique<Page>(&m_frame.m_host);
        if (cells)
            cells(*page);
        m_page = &PageOnSheetTest::Open(std::move(page));
    }
    // The filter's gain of the row wired now at f.
    double Gain(double f) const
    {
        const bool control = m_nWired == CPageProv91::kControlRow;
        const double width = control ? 200.0 : m_dWidth;
        const double centre = CPageProv91::RowFrequency(m_nWired);
        return (control ? 0.16667 : 0.11111) * std::max(0.0, 1.0 - std::fabs(m_dFreq - centre) / width);
    }
    void Device(const Sent& s)
    {
        if (s.message == UM_LFGEN && s.code == CMD_SET_FREQ_LF)
            m_dFreq = double(s.value) / 100.0;
        if (s.message == UM_LFGEN && s.code == CMD_SET_LEVEL_LF)
            m_dLevel = double(s.value) / 1000.0;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS) {
            const bool control = m_nWired == CPageProv91::kControlRow;
            const bool d1Open = control ? m_dLevel >= 0.675 : Gain(m_dFreq) * m_dLevel < 0.115 && !m_bStuck;
            m_frame.m_pribor.m_DigInOut.m_nInputs = 0xFFFE | (d1Open ? 1u : 0u);
        }
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = Gain(m_dFreq) * m_dLevel;
        if (s.message == UM_LFGEN && s.code == CMD_SET_FREQ_LF && m_page->m_nState == CPageProv91::sweep)
            m_swept.push_back(m_dFreq);
    }
    void TickOnly(std::initializer_list<int> rows)
    {
        m_page->SendCommand(CPageProv91::IDC_NONE);
        for (int row : rows)
            m_page->CheckDlgButton(CPageProv91::IDC_FIRST_ROW + row, 1);
        m_page->SendCommand(unsigned(CPageProv91::IDC_FIRST_ROW + *rows.begin()));
    }
    // Ticks while the page runs in the state (at most `ticks`).
    void TickWhile(int state, int ticks = 1000)
    {
        for (int i = 0; i < ticks && m_page->IsRunning() && m_page->m_nState == state; ++i)
            m_page->Tick();
    }
    // The current typed and "Дальше" clicked, or Enter pressed in the field ("Дальше" is the
    // default button meanwhile).
    void TypeCurrent(int row, const char* divisions, bool enter = false)
    {
        auto* edit = m_page->Item<QLineEdit>(CPageProv::IDC_FIRST_CELL + CPageProv91::Cell(row, CPageProv91::current));
        EXPECT_TRUE(edit->isEnabled());
        edit->setText(QString::fromUtf8(divisions));
        if (!enter) {
            m_page->SendCommand(CPageProv91::IDC_NEXT);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
    }
    std::string Cell(int row, int column) const { return m_page->m_strCell[size_t(CPageProv91::Cell(row, column))]; }
    double Number(int row, int column) const { return std::atof(Cell(row, column).c_str()); }
    int NormOf(int row, int column) const { return m_page->Norms()[size_t(CPageProv91::Cell(row, column))]; }

    plat::TestAnswerer m_answerer;
    Page* m_page = nullptr;
    int m_nWired = 0;
    double m_dWidth = 80.0;  // Hz, where a command's filter passes nothing
    bool m_bStuck = false;   // the node's relay closed whatever the level
    double m_dFreq = 0.0, m_dLevel = 0.0;
    std::vector<double> m_swept;
};

TEST(FilterNodesPrompts, EachRowNamesItsSockets)
{
    EXPECT_EQ(CPageProv91::WiringPrompt(1), "Подключите НЧВ на Ф.ВЫХ(1-4), D1 на УВ(1-6)");
    EXPECT_EQ(CPageProv91::WiringPrompt(2), "Подключите НЧВ на Ф.ВЫХ(1-5), D1 на УВ(1-3)");
    EXPECT_EQ(CPageProv91::WiringPrompt(14), "Подключите НЧВ на Ф3.12(1-3), D1 на УС.ОГР(1-3)");
    EXPECT_EQ(CPageProv91::Caption(2), "3-я команда");
    EXPECT_EQ(CPageProv91::Caption(14), "Контрольная команда");
    EXPECT_EQ(CPageProv91::RowFrequency(13), 2940.0);
}

// Only " к": D1 opening counts as operated, at 0.68 V; the output at 1.44 V is 240 mV; the sweep
// runs from 2960 to 3280 Hz in 10 Hz steps, four readings at each; the band at 0.707 of 240 mV
// lies 58.6 Hz either side of 3120 Hz; 240 mV and 240 / 113.3 = 2.12 pass 220–260 mV and 2.0–2.2.
TEST_F(FilterNodesPage, TheControlRowOperatesOnD1OpeningAndSweepsWideInTenHertzSteps)
{
    Open();
    TickOnly({CPageProv91::kControlRow});
    m_answerer.Answer(plat::IDOK, "Подключите НЧВ на Ф3.12(1-3), D1 на УС.ОГР(1-3)");
    m_answerer.Answer(plat::IDOK, CPageProv91::kTypeCurrent);
    m_answerer.Answer(plat::IDOK, "Построение АЧХ заверешено.");
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_TRUE(m_page->IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344}, {UM_LFMULT, CMD_SET_RANGE_U, 1},
                                                 {UM_LFMULT, CMD_RESTART_FREQ, 0}, {UM_LFMULT, CMD_ON, PART_VOLTMETER},
                                                 {UM_LFGEN, CMD_ON, 2344}, {UM_RELAYS, CMD_ON, 0},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 312000}, {UM_LFGEN, CMD_SET_LEVEL_LF, 0}}));
    EXPECT_EQ(m_answerer.Shown().back().caption, "Контрольная команда");
    const int output = CPageProv::IDC_FIRST_CELL + CPageProv91::Cell(14, CPageProv91::output);
    EXPECT_EQ(m_page->GetDlgItem(output)->palette().color(QPalette::Base), QColor(0, 0, 255));
    TickWhile(CPageProv91::relaySearch);
    ASSERT_EQ(m_page->m_nState, CPageProv91::currentEntry);
    EXPECT_NEAR(m_dLevel, 1.44, 1e-9);
    EXPECT_NEAR(Number(14, CPageProv91::operate), 0.68 * 166.67, 0.3);
    EXPECT_EQ(Cell(14, CPageProv91::output), "240.0");
    EXPECT_TRUE(m_page->GetDlgItem(CPageProv91::IDC_NEXT)->isVisible());
    TypeCurrent(14, "20");
    ASSERT_EQ(m_page->m_nState, CPageProv91::sweep);
    EXPECT_TRUE(m_page->GraphShown());
    EXPECT_EQ(m_page->GetDlgItemText(CPageProv91::IDC_CAPTION), "Контр.");
    TickWhile(CPageProv91::sweep);
    ASSERT_EQ(m_page->m_nState, CPageProv91::sweepDone);
    ASSERT_EQ(m_swept.size(), 33u);
    EXPECT_EQ(m_swept.front(), 2960.0);
    EXPECT_EQ(m_swept.back(), 3280.0);
    EXPECT_EQ(m_page->m_graph.GetCountPoints(), 33);
    EXPECT_EQ(Cell(14, CPageProv91::lowerEdge), "3061.4");
    EXPECT_EQ(Cell(14, CPageProv91::upperEdge), "3178.6");
    EXPECT_EQ(Cell(14, CPageProv91::centre), "3120.0");
    EXPECT_EQ(Cell(14, CPageProv91::peak), "240.0");
    EXPECT_EQ(Cell(14, CPageProv91::reserve), plat::Format("%0.2f", m_page->m_dPeak / m_page->m_dOperate));
    EXPECT_EQ(Cell(14, CPageProv91::current), "20");
    EXPECT_EQ(m_page->GetDlgItemText(CPageProv91::IDC_FIRST_RESULT + 3), "240.0");
    EXPECT_EQ(m_page->Norms(), std::vector<int>(120, 1));
    QApplication::processEvents();
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "gorlimb_page_91_graph.png"));
    m_page->SendCommand(CPageProv91::IDC_NEXT);
    EXPECT_FALSE(m_page->IsRunning()) << "the only ticked row";
    EXPECT_FALSE(m_page->GraphShown());
    EXPECT_TRUE(m_page->GetDlgItem(CPageProv::IDC_FIRST_CELL)->isVisible());
    const std::vector<Sent>& sent = m_frame.Sent_();
    for (const Sent& off : {Sent{UM_LFMULT, CMD_OFF, CMD_OFF}, Sent{UM_LFGEN, CMD_OFF, CMD_OFF}, Sent{UM_RELAYS, CMD_OFF, 0}})
        EXPECT_NE(std::find(sent.begin(), sent.end(), off), sent.end()) << off;
    EXPECT_EQ(m_answerer.Texts().size(), 3u);
}

// A command: D1 closing counts as operated, at 1.04 V (115.6 mV out of the filter); the sweep of
// ±70 Hz in 5 Hz steps finds the band 23.4 Hz either side of the channel. "Дальше" during the
// next row's sweep leaves it for the row after, whose prompt comes, the abandoned row's band
// cells untouched.
TEST_F(FilterNodesPage, ACommandOperatesOnD1ClosingAndDalsheLeavesASweep)
{
    Open();
    TickOnly({1, 2, 3});
    m_answerer.Answer(plat::IDOK, "Подключите НЧВ на Ф.ВЫХ(1-4), D1 на УВ(1-6)");
    m_answerer.Answer(plat::IDOK, CPageProv91::kTypeCurrent);
    m_answerer.Answer(plat::IDOK, "Построение АЧХ заверешено.");
    m_answerer.Answer(plat::IDOK, "Подключите НЧВ на Ф.ВЫХ(1-5), D1 на УВ(1-3)");
    m_answerer.Answer(plat::IDOK, CPageProv91::kTypeCurrent);
    m_answerer.Answer(plat::IDOK, "Подключите НЧВ на Ф.ВЫХ(1-4), D1 на УВ(1-6)");
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_EQ(m_answerer.Shown().back().caption, "2-я команда");
    TickWhile(CPageProv91::relaySearch);
    EXPECT_NEAR(Number(1, CPageProv91::operate), 1.04 * 111.11, 0.2);
    EXPECT_EQ(Cell(1, CPageProv91::output), "160.0");
    TypeCurrent(1, "35");
    TickWhile(CPageProv91::sweep);
    EXPECT_EQ(m_swept.size(), 29u);
    EXPECT_EQ(m_swept.front(), 1430.0);
    EXPECT_EQ(Cell(1, CPageProv91::lowerEdge), "1476.6");
    EXPECT_EQ(Cell(1, CPageProv91::upperEdge), "1523.4");
    EXPECT_EQ(Cell(1, CPageProv91::centre), "1500.0");
    EXPECT_EQ(Cell(1, CPageProv91::peak), "160.0");
    EXPECT_EQ(Cell(1, CPageProv91::reserve), plat::Format("%0.2f", m_page->m_dPeak / m_page->m_dOperate));
    EXPECT_EQ(NormOf(1, CPageProv91::reserve), 1);
    m_page->SendCommand(CPageProv91::IDC_NEXT);
    EXPECT_EQ(m_answerer.Shown().back().caption, "3-я команда");
    TickWhile(CPageProv91::relaySearch);
    TypeCurrent(2, "30", true);
    for (int i = 0; i < 12; ++i)
        m_page->Tick();
    ASSERT_EQ(m_page->m_nState, CPageProv91::sweep);
    m_page->SendCommand(CPageProv91::IDC_NEXT);
    EXPECT_EQ(m_answerer.Shown().back().caption, "4-я команда");
    EXPECT_EQ(m_page->m_nState, CPageProv91::relaySearch);
    EXPECT_FALSE(m_page->GraphShown());
    EXPECT_TRUE(Cell(2, CPageProv91::lowerEdge).empty());
    EXPECT_EQ(Cell(2, CPageProv91::current), "30");
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_FALSE(m_page->IsRunning());
}

// A response already at the threshold at the sweep's first point has no lower edge: the row's
// frequency, peak and reserve cells stay and no completion is reported. A relay closed at 0 V
// ends the search below its bound.
TEST_F(FilterNodesPage, AnEdgeMissingStoresNoBandAndARelayClosedAtNothingStops)
{
    m_dWidth = 1000.0;
    Open();
    TickOnly({0});
    m_answerer.Answer(plat::IDOK);
    m_answerer.Answer(plat::IDOK, CPageProv91::kTypeCurrent);
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    TickWhile(CPageProv91::relaySearch);
    TypeCurrent(0, "10");
    TickWhile(CPageProv91::sweep);
    EXPECT_EQ(m_page->m_nState, CPageProv91::sweepDone);
    for (int column : {CPageProv91::lowerEdge, CPageProv91::centre, CPageProv91::upperEdge, CPageProv91::peak,
                       CPageProv91::reserve})
        EXPECT_TRUE(Cell(0, column).empty()) << column;
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    m_page->SendCommand(CPageProv91::IDC_NEXT);
    EXPECT_FALSE(m_page->IsRunning());

    m_bStuck = true;
    m_answerer.Answer(plat::IDOK);
    m_answerer.Answer(plat::IDOK, CPageProv91::kOverVoltage);
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    TickWhile(CPageProv91::relaySearch, 5);
    EXPECT_FALSE(m_page->IsRunning());
    EXPECT_EQ(m_answerer.Texts().back(), "Напряжение превысило максимум,\nпроверьте правильность подключения");
}

// Reopened, each stored Fср is judged against its own row's channel (5 Hz off passes, 5.1 fails
// with Fн and Fв), the voltages and reserve factors against their rows' norms; "не изм." and "T…"
// cells are not judged.
TEST_F(FilterNodesPage, StoredResultsAreJudgedByTheirOwnRows)
{
    const struct {
        int row, column;
        const char* text;
        bool within;
    } cases[] = {
        {0, CPageProv91::centre, "1385.0", true},   {1, CPageProv91::centre, "1494.9", false},
        {2, CPageProv91::output, "140.0", true},    {3, CPageProv91::output, "180.1", false},
        {4, CPageProv91::operate, "99.9", false},   {5, CPageProv91::reserve, "1.80", true},
        {6, CPageProv91::reserve, "1.09", false},   {14, CPageProv91::output, "219.9", false},
        {14, CPageProv91::reserve, "2.20", true},   {14, CPageProv91::operate, "50.0", true},
        {7, CPageProv91::operate, "не изм.", true}, {8, CPageProv91::peak, "T69", true},
    };
    Open([&](Page& page) {
        for (const auto& c : cases)
            page.m_strCell[size_t(CPageProv91::Cell(c.row, c.column))] = c.text;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NormOf(c.row, c.column), c.within ? 1 : 0);
        const QColor base = m_page->GetDlgItem(CPageProv::IDC_FIRST_CELL + CPageProv91::Cell(c.row, c.column))
                                ->palette()
                                .color(QPalette::Base);
        EXPECT_EQ(base == QColor(255, 0, 0), !c.within);
    }
    EXPECT_EQ(NormOf(1, CPageProv91::lowerEdge), 0) << "Fн shares Fср's verdict";
    EXPECT_EQ(NormOf(1, CPageProv91::upperEdge), 0);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "gorlimb_page_91_stored.png"));
}

}  // namespace filter_nodes_page_test
