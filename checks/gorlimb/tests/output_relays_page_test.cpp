// Check 140's page over a recording frame on the manual clock, the test playing the receiver
// (the control channel's contact on D1 open within 60 Hz of 3120 Hz, command 1's relay on D3
// closed from 1351 to 1409 Hz) and the stop-watch: the rows and their inputs, the request of each
// delay, the counts turned into milliseconds, the edge search and the run's refusals.
#include "PageProv102.h"

#include "PageOnSheetTest.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace output_relays_page_test {

using gorlimb::CPageProv102;
using pagetest::Sent;

class Page : public TickedPage<CPageProv102> {
public:
    using TickedPage::TickedPage;
    // One millisecond of the stop-watch's poll.
    void Poll(pagetest::RecordingPageFrame& frame)
    {
        frame.m_clock.Advance(1);
        OnTimer(CStopwatchArming::kPollTimer);
    }
};

class OutputRelaysPage : public PageOnSheetTest {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // the LF multimeter's 100 ms pace the page
        m_frame.m_setup.m_dTimerClockFreq = 256000.0;  // a count is 1 ms
        m_frame.onMessage = [this](const Sent& s) { Device(s); };
        m_page = &Open(std::make_unique<Page>(&m_frame.m_host));
    }
    // The receiver's inputs by the generator's frequency (a closed contact reads 0), the
    // stop-watch's request kept as it was when switched on.
    void Device(const Sent& s)
    {
        if (s.message == UM_LFGEN && s.code == CMD_SET_FREQ_LF)
            m_dFreq = double(s.value) / 100.0;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS) {
            uint32_t inputs = 0xFFFF;
            if (std::fabs(m_dFreq - 3120.0) > 60.0)
                inputs &= ~1u;
            if (m_dFreq >= m_dBand[0] && m_dFreq <= m_dBand[1])
                inputs &= ~(1u << 2);
            m_frame.m_pribor.m_DigInOut.m_nInputs = inputs;
        }
        if (s.message == UM_STOPWATCH && s.code == CMD_ON) {
            std::memcpy(m_record, &m_frame.m_msec, sizeof m_record);
            m_frame.m_pribor.m_MSec.m_nAux12 = 0;
            m_frame.m_pribor.m_MSec.m_nAux18 = 0;
            ++m_nArms;
        }
    }
    template <class T>
    T At(int offset) const
    {
        T value;
        std::memcpy(&value, m_record + offset, sizeof value);
        return value;
    }
    void TickOnly(int row)
    {
        m_page->SendCommand(CPageProv102::IDC_NONE);
        m_page->CheckDlgButton(CPageProv102::IDC_FIRST_ROW + row, 1);
        m_page->SendCommand(unsigned(CPageProv102::IDC_FIRST_ROW + row));
    }
    // The stop-watch's start seen, then its count of `ms` after that many polls.
    void Count(int ms)
    {
        m_frame.m_pribor.m_MSec.m_nAux12 = 1;
        for (int i = 0; i < ms; ++i)
            m_page->Poll(m_frame);
        m_frame.m_pribor.m_MSec.m_nAux18 = ms;
        m_page->Poll(m_frame);
    }
    // Timer 1's ticks of the edge search until the step is left (at most `ticks`).
    void SearchEdge(int ticks = 60)
    {
        const int step = m_page->m_nStep;
        for (int i = 0; i < ticks && m_page->IsRunning() && m_page->m_nStep == step; ++i)
            m_page->Tick();
    }
    std::string Cell(int row, int column) const
    {
        return m_page->m_strCell[size_t(CPageProv102::Cell(row, column))];
    }
    bool Blue(int id) const { return m_page->GetDlgItem(id)->palette().color(QPalette::Base) == QColor(0, 0, 255); }

    plat::TestAnswerer m_answerer;
    Page* m_page = nullptr;
    double m_dFreq = 0.0;
    double m_dBand[2] = {1351.0, 1409.0};
    unsigned char m_record[sizeof(halvorsk::tagMSEC_W)] = {};
    int m_nArms = 0;
};

// Every row ticked at first, row k stopping by D(k + 2) and all starting by D1; clearing all
// disables "Старт", one row enables it again.
TEST_F(OutputRelaysPage, TheRowsStartTickedWithTheirCommandsInputs)
{
    EXPECT_EQ(m_page->Item<QComboBox>(CPageProv102::IDC_START_INPUT)->currentText(), "D1");
    for (int row = 0; row < CPageProv102::kRows; ++row) {
        EXPECT_TRUE(m_page->IsDlgButtonChecked(CPageProv102::IDC_FIRST_ROW + row)) << row;
        EXPECT_EQ(m_page->Item<QComboBox>(CPageProv102::IDC_FIRST_STOP_INPUT + row)->currentText().toStdString(),
                  "D" + std::to_string(row + 3));
    }
    EXPECT_EQ(CPageProv102::RowFrequency(0), 1380.0);
    EXPECT_EQ(CPageProv102::RowFrequency(13), 2940.0);
    m_page->SendCommand(CPageProv102::IDC_NONE);
    EXPECT_FALSE(m_page->GetDlgItem(CPageProv::IDC_START_STOP)->isEnabled());
    TickOnly(4);
    EXPECT_TRUE(m_page->GetDlgItem(CPageProv::IDC_START_STOP)->isEnabled());
    EXPECT_FALSE(m_page->GetDlgItem(CPageProv::IDC_FIRST_CELL)->isEnabled()) << "edits open only while measured";
}

// Row 1: both contacts open at 3120 Hz, the stop-watch armed to time their closing (states 1)
// and the tone of 1380 Hz given; 12 counts are "12.0" ms. The release is armed on their opening
// (states 0) at 3120 Hz: "25.0". The edges come at 1 Hz: Fн 1350, Fв 1410 (the first frequencies
// outside at which D3 reads open four times in a row), Fср 1380.
TEST_F(OutputRelaysPage, ARowsDelaysComeFromTheStopwatchAndItsEdgesFromTheSearch)
{
    TickOnly(0);
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_TRUE(m_page->IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_ON, 0}, {UM_LFGEN, CMD_ON, 2344},
                                                 {UM_LFGEN, CMD_SET_LEVEL_LF, 1440},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 312000},
                                                 {UM_RELAYS, CMD_READ_INPUTS, 0},
                                                 {UM_STOPWATCH, CMD_ON, plat::LPARAM(&m_frame.m_msec)},
                                                 {UM_LFGEN, CMD_SET_FREQ_LF, 138000}}));
    const int ints[][2] = {{8, 1}, {12, 0}, {24, 1}, {28, 1}, {32, 2}, {36, 0}, {48, 2}, {52, 2}, {56, 1}, {60, 1}};
    for (const auto& [offset, value] : ints)
        EXPECT_EQ(At<int>(offset), value) << offset;
    const double doubles[][2] = {{16, 0.0}, {40, 2.0}, {64, 50.0}, {72, 100000.0}, {80, 10.0}};
    for (const auto& [offset, value] : doubles)
        EXPECT_EQ(At<double>(int(offset)), value) << offset;
    EXPECT_TRUE(Blue(CPageProv::IDC_FIRST_CELL));
    EXPECT_TRUE(m_page->GetDlgItem(CPageProv::IDC_FIRST_CELL)->isEnabled());

    Count(12);
    EXPECT_EQ(Cell(0, 0), "12.0");
    EXPECT_EQ(m_nArms, 2);
    EXPECT_EQ(At<int>(56), 0);
    EXPECT_EQ(At<int>(60), 0);
    EXPECT_EQ(m_dFreq, 3120.0);
    Count(25);
    EXPECT_EQ(Cell(0, 1), "25.0");
    ASSERT_EQ(m_page->m_nStep, CPageProv102::lowerEdge);
    EXPECT_EQ(m_dFreq, 1380.0);
    EXPECT_TRUE(Blue(CPageProv::IDC_FIRST_CELL + 2) && Blue(CPageProv::IDC_FIRST_CELL + 4));
    SearchEdge();
    EXPECT_EQ(Cell(0, 2), "1350");
    ASSERT_EQ(m_page->m_nStep, CPageProv102::upperEdge);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "gorlimb_page_102_searching.png"));
    SearchEdge();
    EXPECT_EQ(Cell(0, 4), "1410");
    EXPECT_EQ(Cell(0, 3), "1380");
    EXPECT_FALSE(m_page->IsRunning()) << "the only ticked row";
    EXPECT_FALSE(Blue(CPageProv::IDC_FIRST_CELL + 2));
    const std::vector<Sent>& stop = m_frame.Sent_();
    for (const Sent& off : {Sent{UM_LFGEN, CMD_OFF, CMD_OFF}, Sent{UM_RELAYS, CMD_OFF, 0}, Sent{UM_STOPWATCH, CMD_OFF, 0}})
        EXPECT_NE(std::find(stop.begin(), stop.end(), off), stop.end()) << off;
    EXPECT_TRUE(m_answerer.Texts().empty());
}

// The search one reading at a time: out 10 Hz a tick, back 9 Hz and in by 1 Hz once outside,
// out by 1 Hz once inside again, the edge at the fourth reading outside in a row; a reading
// inside meanwhile starts the count again.
TEST(RelayEdgeSearch, CoarseOutFineInThenOutUntilFourReadingsOutside)
{
    CRelayEdgeSearch search;
    search.Start(1380.0, -1);
    const struct {
        bool released;
        double next;
        bool found;
    } readings[] = {
        {false, 1370, false}, {false, 1360, false}, {false, 1350, false}, {true, 1360, false},
        {false, 1359, false}, {false, 1358, false}, {true, 1358, false},  {false, 1357, false},
        {true, 1357, false},  {true, 1357, false},  {true, 1357, false},  {true, 1357, true},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.next);
        EXPECT_EQ(search.OnReading(r.released), r.found);
        EXPECT_EQ(search.Frequency(), r.next);
    }
    search.Start(2000.0, 1);
    EXPECT_FALSE(search.OnReading(true));
    EXPECT_EQ(search.Frequency(), 1990.0) << "outside at once: back 9 Hz, then 1 Hz inwards";
}

// A contact not as it should stand stops the run with 32795: D1 closed at 3120 Hz before the
// operate delay, and D3 open at the nominal frequency before an edge.
TEST_F(OutputRelaysPage, ContactsOutOfTheirStatesAreAWrongConnection)
{
    TickOnly(0);
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv102::kWrongConnection));
    m_frame.onMessage = [this](const Sent& s) {
        Device(s);
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = 0xFFFE;
    };
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_FALSE(m_page->IsRunning());
    EXPECT_EQ(m_nArms, 0);

    m_frame.onMessage = [this](const Sent& s) { Device(s); };
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv102::kWrongConnection));
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    Count(12);
    m_dBand[0] = m_dBand[1] = 0.0;  // the relay no longer closes at 1380 Hz
    Count(25);
    EXPECT_FALSE(m_page->IsRunning());
    EXPECT_EQ(Cell(0, 1), "25.0");
    EXPECT_TRUE(Cell(0, 2).empty());
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
}

// 2 s after arming without the start, 1132 names D1; started without a stop, 1133 names D3 and
// the cell keeps the time shown last.
TEST_F(OutputRelaysPage, ADelayNotMeasuredWithinTwoSecondsNamesTheContact)
{
    TickOnly(0);
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    m_answerer.Answer(plat::IDOK, plat::Format(plat::LoadString(CPageProv102::kNoStart).c_str(), 1));
    for (int ms = 0; ms < 2100 && m_page->IsRunning(); ++ms)
        m_page->Poll(m_frame);
    EXPECT_FALSE(m_page->IsRunning());

    m_page->SendCommand(CPageProv::IDC_START_STOP);
    m_answerer.Answer(plat::IDOK, plat::Format(plat::LoadString(CPageProv102::kNoStop).c_str(), 3));
    m_frame.m_pribor.m_MSec.m_nAux12 = 1;
    for (int ms = 0; ms < 2100 && m_page->IsRunning(); ++ms)
        m_page->Poll(m_frame);
    EXPECT_FALSE(m_page->IsRunning());
    EXPECT_GT(std::atof(Cell(0, 0).c_str()), 1900.0);
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{
                                      "\"Стартовый\" контакт D1 не изменил своего состояния.\r\nПроверьте правильность подключения.",
                                      "\"Стоповый\" контакт D3 не изменил своего состояния.\r\nПроверьте правильность подключения."}));
}

// Stop during the release delay keeps the operate delay, switches all off and clears the row's
// highlight; the next ticked row is the one the next start takes.
TEST_F(OutputRelaysPage, StopKeepsWhatWasMeasured)
{
    TickOnly(0);
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    Count(12);
    m_frame.Take();
    m_page->SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_FALSE(m_page->IsRunning());
    EXPECT_EQ(Cell(0, 0), "12.0");
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, 0}, {UM_LFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
    EXPECT_FALSE(Blue(CPageProv::IDC_FIRST_CELL + 1));
    EXPECT_FALSE(m_page->GetDlgItem(CPageProv::IDC_FIRST_CELL + 1)->isEnabled());
    EXPECT_TRUE(m_page->GetDlgItem(CPageProv102::IDC_FIRST_ROW)->isEnabled());
    EXPECT_EQ(m_page->GetDlgItemText(CPageProv102::IDC_FREQUENCY), "");
}

}  // namespace output_relays_page_test
