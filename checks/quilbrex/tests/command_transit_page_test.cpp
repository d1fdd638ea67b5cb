// The command transit time page in a sheet over a recording frame on the manual clock, with a
// stop-watch whose start flag and count the test sets and the inputs it answers: the rows and
// frequencies from the header, the refusals, the request per command, the time from the count,
// the live time, the failures on the waiting time and on the alarm, the way back to the control
// signal and the re-wiring between commands, Stop, and a picture of the sheet after a run.
#include "PageProv911.h"

#include "QuilbrexPageTestKit.h"

#include "CommandList.h"
#include "ListTexts.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

namespace command_transit_page_test {

using pagetest::Sent;
using quilbrex::CPageProv911;

constexpr uint32_t kAlarmClosed = 0b10;  // D2 closed: the receiver runs without alarm

class TestPage : public CPageProv911 {
public:
    using CPageProv911::CPageProv911;
    using CCheckPageKit::m_bBusy;
    using CCheckPageKit::m_nTimerId;
};

class CommandTransitPageTest : public QuilbrexPageTest {
protected:
    // The channel 100-140 kHz with the carrier on its lower edge, the control signal 3060 Hz
    // above it, and three ROR-O commands of two tones.
    void SetUp() override
    {
        QuilbrexPageTest::SetUp();
        m_frame.m_setup.m_dTimerClockFreq = 6000000.0;
        Header(11, "140");
        Header(16, "100");
        Header(17, "3060");
        Counterpart("3 - ROR-O ", 3);
        const char* const tones[][2] = {{"500", "1450"}, {"500", "1550"}, {"550", "1600"}};
        for (int i = 0; i < 3; ++i)
            Command(i, tones[i][0], tones[i][1]);
        m_frame.m_pribor.m_DigInOut.m_nInputs = kAlarmClosed;
    }
    void TearDown() override
    {
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
    }
    void Counterpart(const char* text, int index)
    {
        Header(26, text);
        Header(30, std::to_string(index));
    }
    void Command(int i, const std::string& first, const std::string& second)
    {
        Header(31 + 2 * i, first);
        Header(32 + 2 * i, second);
    }
    void Open()
    {
        m_page.Attach(m_app->PageContext());
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("CSheetProv91"));
        // A sheet that is no check's hands the page no frame: the test gives it one.
        m_page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    void Start() { m_page.SendCommand(CPageProv911::IDC_START_STOP); }
    // One tick of the 2 ms page timer, and one of the 1 ms poll timer.
    void PageTick()
    {
        m_frame.m_clock.Advance(2);
        m_page.SendMessage(plat::WM_TIMER, CCheckPageKit::kPageTimer, 0);
    }
    void PollTick()
    {
        m_frame.m_clock.Advance(1);
        m_page.SendMessage(plat::WM_TIMER, CStopwatchArming::kPollTimer, 0);
    }
    void Stopwatch(int started, int count)
    {
        m_frame.m_pribor.m_MSec.m_nAux12 = started;
        m_frame.m_pribor.m_MSec.m_nAux18 = count;
    }
    std::string Result(int row) const { return m_page.m_strCell[size_t(2 * row + 1)]; }
    std::string Text(int id) const { return m_page.GetDlgItemText(id).toStdString(); }
    plat::LPARAM Record() const { return plat::LPARAM(reinterpret_cast<intptr_t>(&m_frame.m_msec)); }
    // The command armed by a page tick, then timed by the stop-watch's count.
    void TimeCommand(int count)
    {
        PageTick();
        ASSERT_EQ(m_page.m_nState, CPageProv911::timing);
        Stopwatch(1, 0);
        PollTick();
        Stopwatch(1, count);
        PollTick();
        ASSERT_EQ(m_page.m_nState, CPageProv911::nextCommand);
        Stopwatch(0, 0);
    }

    TestPage m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{QStringLiteral("Параметры команд "), &m_frame};
};

TEST_F(CommandTransitPageTest, RowsAndFrequenciesFollowTheHeader)
{
    struct Case {
        const char* counterpart;
        int index;
        int rows;
        const char* firstCell;
        bool f2Shown;
    };
    const Case cases[] = {
        {"8 - ROR-O ", 3, 8, "500\\1450", true},
        {"32 - АКА Ridu", 4, 32, "500\\1450", true},  // every index below 5 has two tones
        {"14 - DODO-DUVU", 6, 14, "500", false},
        {"40 - ?", 9, 32, "500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counterpart);
        Counterpart(c.counterpart, c.index);
        TestPage page(&m_frame.m_host);
        plat::CPropertySheet sheet(QStringLiteral("Лист"), &m_frame);
        page.Attach(m_app->PageContext());
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("CSheetProv91"));
        CCommandList& list = *page.List();
        ASSERT_EQ(list.GetItemCount(), c.rows);
        EXPECT_EQ(list.GetItemText(0, 0).toStdString(), "1");
        EXPECT_EQ(list.GetItemText(c.rows - 1, 0).toStdString(), std::to_string(c.rows));
        EXPECT_TRUE(list.GetCheck(c.rows - 1));
        EXPECT_EQ(page.m_strCell[0], c.firstCell);
        EXPECT_EQ(list.GetItemText(0, 1).toStdString(), c.firstCell);
        for (int id : {CPageProv911::IDC_F2_LABEL, CPageProv911::IDC_GEN_F2, CPageProv911::IDC_F2_UNIT})
            EXPECT_EQ(!page.GetDlgItem(id)->isHidden(), c.f2Shown) << id;
        sheet.DestroyWindow();
    }
}

// The carrier must be a band edge at 24 kHz or above; the side gives the control signal's.
TEST_F(CommandTransitPageTest, StartNeedsTheCarrierOnABandEdge)
{
    struct Case {
        const char* low;
        const char* high;
        const char* carrier;
        bool enabled;
        int sign;
    };
    const Case cases[] = {
        {"100", "140", "100", true, 1}, {"100", "140", "140", true, -1},
        {"100", "140", "120", false, 0}, {"20", "40", "20", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carrier);
        Header(10, c.low);
        Header(11, c.high);
        Header(16, c.carrier);
        TestPage page(&m_frame.m_host);
        plat::CPropertySheet sheet(QStringLiteral("Лист"), &m_frame);
        page.Attach(m_app->PageContext());
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("CSheetProv91"));
        EXPECT_EQ(page.GetDlgItem(CPageProv911::IDC_START_STOP)->isEnabled(), c.enabled);
        EXPECT_EQ(page.m_nSign, c.sign);
        sheet.DestroyWindow();
    }
}

// Start: the generator on the control signal with its second part, the inputs scanned; each
// command armed once D2 is closed, timed by the count, the generator back on the control signal
// and the user asked to re-wire before the next; the last command fails after 7.5 s.
TEST_F(CommandTransitPageTest, EachCommandIsTimedByTheStopwatchAndTheLastFailsAfterItsWaitingTime)
{
    Open();
    Start();
    ASSERT_TRUE(m_page.IsRunning());
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 1000},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10306000},
                                                 {UM_HFGEN, CMD_ON, PART_FREQ_U},
                                                 {UM_RELAYS, CMD_ON, 0}}));
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_F1), "103060");
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_LEVEL), "1");
    EXPECT_FALSE(m_page.List()->isEnabled());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Result(row), "не пров.");

    PageTick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_READ_INPUTS, 0},
                                                 {UM_STOPWATCH, CMD_OFF, 0},
                                                 {UM_STOPWATCH, CMD_ON, Record()}}));
    const char* msec = reinterpret_cast<const char*>(&m_frame.m_msec);
    const auto intAt = [msec](int offset) { return *reinterpret_cast<const int*>(msec + offset); };
    const auto doubleAt = [msec](int offset) { return *reinterpret_cast<const double*>(msec + offset); };
    const std::pair<int, int> ints[] = {{8, 1}, {12, 2}, {24, 1}, {28, 1}, {32, 0}, {36, 3}, {48, 2}, {52, 2}, {56, 0}, {60, 1}};
    for (const auto& [offset, value] : ints)
        EXPECT_EQ(intAt(offset), value) << offset;
    const std::pair<int, double> doubles[] = {{16, 0.0}, {40, 7.5}, {64, 100500.0}, {72, 101450.0}, {80, 1.0}};
    for (const auto& [offset, value] : doubles)
        EXPECT_EQ(doubleAt(offset), value) << offset;
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_F1), "100500");
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_F2), "101450");

    PageTick();  // the page timer does not poll
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_READ_INPUTS, 0}}));
    Stopwatch(1, 0);
    PollTick();
    for (int i = 0; i < 20; ++i)
        PollTick();
    EXPECT_EQ(Result(0), "20.00 мc");  // running, the unit's c Latin
    Stopwatch(1, 1000);
    PollTick();
    EXPECT_EQ(Result(0), "42.67 мс");
    EXPECT_DOUBLE_EQ(m_page.m_dResult * 6000000.0, 256000.0);
    EXPECT_TRUE(m_frame.Take().empty()) << "the poll sends nothing";

    Stopwatch(0, 0);
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv911::kRewire));
    PageTick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_READ_INPUTS, 0},
                                                 {UM_HFGEN, CMD_OFF, PART_FREQ_U},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10306000},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 1000}}));
    EXPECT_EQ(m_page.m_nRow, 1);
    EXPECT_EQ(m_page.m_nState, CPageProv911::arm);
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_F1), "103060");
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_F2), "");

    TimeCommand(2000);
    EXPECT_EQ(Result(1), "85.33 мс");
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv911::kRewire));
    PageTick();
    PageTick();
    m_frame.Take();
    EXPECT_EQ(doubleAt(64), 100550.0);
    EXPECT_EQ(doubleAt(72), 101600.0);
    Stopwatch(1, 0);
    for (int ms = 0; ms < 7499; ++ms)
        PollTick();
    EXPECT_EQ(m_page.m_nState, CPageProv911::timing);
    PollTick();
    EXPECT_EQ(Result(2), "Не прошла");
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, 0}}));
    PageTick();
    EXPECT_FALSE(m_page.IsRunning()) << "no command after the last";
    EXPECT_TRUE(m_page.List()->isEnabled());
    EXPECT_EQ(m_answerer.Texts().size(), 2u) << "a re-wiring before the second and the third command";
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "quilbrex_command_transit_after_run.png"));
    EXPECT_EQ(ClippedListTextsIn(m_sheet), std::vector<std::string>{}) << "the list shows its texts whole";
}

// A single-tone counterpart sends no second frequency; an unticked row keeps its result.
TEST_F(CommandTransitPageTest, ASingleToneCommandAsksForNoSecondFrequency)
{
    Counterpart("3 - DODO-DUVU", 6);
    m_page.m_strCell[3] = "12.00 мс";
    Open();
    m_page.List()->SetCheck(1, plat::FALSE);
    Start();
    m_frame.Take();
    PageTick();
    EXPECT_EQ(m_frame.m_msec.m_dAux3.Get(), 100500.0);
    EXPECT_EQ(m_frame.m_msec.m_dAux4.Get(), -9999.0);
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_F2), "");
    TimeCommand(100);
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv911::kRewire));
    PageTick();
    EXPECT_EQ(m_page.m_nRow, 2) << "the unticked row is passed over";
    EXPECT_EQ(Result(1), "12.00 мс");
    EXPECT_EQ(m_page.m_strCell[2], "500");
}

// D2 open when a command is due: the generator back on the control signal alone and the user
// asked to press "Пуск"; OK tries again on the next tick, Cancel ends the run. D2 opening while
// a command is timed fails the command.
TEST_F(CommandTransitPageTest, AnOpenAlarmInputHoldsTheArmingAndFailsATimedCommand)
{
    Open();
    Start();
    m_frame.Take();
    m_frame.m_pribor.m_DigInOut.m_nInputs = 0;
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv911::kPressStart));
    PageTick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_RELAYS, CMD_READ_INPUTS, 0},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 0},
                                                 {UM_HFGEN, CMD_OFF, PART_FREQ_U},
                                                 {UM_HFGEN, CMD_SET_FREQ_HF, 10306000},
                                                 {UM_HFGEN, CMD_SET_LEVEL_HF, 1000}}));
    EXPECT_EQ(m_page.m_nState, CPageProv911::arm);
    ASSERT_TRUE(m_page.IsRunning());

    m_frame.m_pribor.m_DigInOut.m_nInputs = kAlarmClosed;
    PageTick();
    ASSERT_EQ(m_page.m_nState, CPageProv911::timing);
    Stopwatch(1, 0);
    PollTick();
    m_frame.Take();
    m_frame.m_pribor.m_DigInOut.m_nInputs = 0;
    PollTick();
    EXPECT_EQ(Result(0), "Не прошла");
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, 0}}));
    EXPECT_EQ(m_page.m_nState, CPageProv911::nextCommand);

    Stopwatch(0, 0);
    m_answerer.Answer(plat::IDOK, plat::LoadString(CPageProv911::kRewire));
    PageTick();
    m_answerer.Answer(plat::IDCANCEL, plat::LoadString(CPageProv911::kPressStart));
    PageTick();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(Result(1), "не пров.");
}

// The indicators show D2 and D1 while running; Stop switches the generator, the inputs and the
// stop-watch off and ends the poll; with no row ticked Start does nothing; inverting twice gives
// the boxes back.
TEST_F(CommandTransitPageTest, StopSwitchesEverythingOffAndNoTickedRowStartsNothing)
{
    Open();
    Start();
    m_frame.m_pribor.m_DigInOut.m_nInputs = kAlarmClosed | 0b1;
    PageTick();
    m_frame.Take();
    EXPECT_EQ(m_page.m_contactAlarm.GetOnOffContact(), 1) << "D2";
    EXPECT_EQ(m_page.m_contactCommand.GetOnOffContact(), 1) << "D1";
    m_frame.m_pribor.m_DigInOut.m_nInputs = kAlarmClosed;
    PollTick();
    EXPECT_EQ(m_page.m_contactCommand.GetOnOffContact(), 0) << "the poll ticks show the inputs too";
    Start();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_contactAlarm.GetOnOffContact(), contact::CContact::kIdle);
    const std::vector<Sent> off = m_frame.Take();
    for (const Sent& s : {Sent{UM_HFGEN, CMD_OFF, CMD_OFF}, Sent{UM_RELAYS, CMD_OFF, 0}, Sent{UM_STOPWATCH, CMD_OFF, 0}})
        EXPECT_NE(std::find(off.begin(), off.end(), s), off.end()) << s;
    PollTick();
    PageTick();
    EXPECT_TRUE(m_frame.Take().empty()) << "no timer works after Stop";
    EXPECT_TRUE(m_page.List()->isEnabled());
    EXPECT_EQ(Text(CPageProv911::IDC_GEN_F1), "");

    m_page.List()->SetCheck(1, plat::FALSE);
    m_page.OnInvertSelection();
    EXPECT_EQ((std::vector<bool>{bool(m_page.List()->GetCheck(0)), bool(m_page.List()->GetCheck(1))}),
              (std::vector<bool>{false, true}));
    m_page.OnInvertSelection();
    EXPECT_TRUE(m_page.List()->GetCheck(0));
    for (int row = 0; row < 3; ++row)
        m_page.List()->SetCheck(row, plat::FALSE);
    m_page.m_strCell[1] = "42.67 мс";
    Start();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(Result(0), "42.67 мс");
}

}  // namespace command_transit_page_test
