// The command transit and return delay page in a sheet over a recording frame on the manual
// clock, with a scripted receiver: the rows and frequencies from the header by the counterpart,
// the ticks, a run through passing and failing commands with the stop-watch's request and its
// answers, the wiring prompt before every command after the first, the alarm prompt, a Stop
// inside a wait, and a picture of the page after a run.
#include "PageProv53.h"

#include "QuilbrexPageTestKit.h"

#include "CommandList.h"
#include "ListTexts.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace return_delay_page_test {

using pagetest::Sent;
using quilbrex::CPageProv53;

constexpr double kCarrier = 100000;
constexpr double kControl = kCarrier + 3060;
constexpr int kDelayCount = 820;  // stop-watch units of 256 clocks at 6 MHz: 34.99 ms

class TestPage : public CPageProv53 {
public:
    using CPageProv53::CPageProv53;
    using CCheckPageKit::m_bBusy;
    using CCheckPageKit::m_nTimerId;
};

std::string NextCommandPrompt(int command)
{
    return "Следующая проверяемая команда " + std::to_string(command) +
           ".\nВыполните переключение дискретных входов на задней панели ROR-O.";
}

class ReturnDelayTest : public QuilbrexPageTest {
protected:
    void SetUp() override
    {
        QuilbrexPageTest::SetUp();
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
        Header(11, "104");
        Header(16, "100");
        Header(17, "3060");
        Header(26, "8 - ROR-O ");
        Header(30, "3");
        for (int k = 0; k < 8; ++k) {
            Header(31 + 2 * k, std::to_string(1140 + 120 * k));
            Header(32 + 2 * k, std::to_string(1200 + 120 * k));
        }
        for (int i = 0; i < CPageProv53::kCells; ++i)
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
        ASSERT_TRUE(m_sheet.CreateModeless("CSheetProv5"));
        // A sheet that is no check's hands the page no frame: the test gives it one.
        m_page.m_pFrame = &m_frame;
        m_frame.Take();
    }
    // The receiver: D2 closed while it runs; its command output D1 open (0) while relay
    // output 0 is on and a passing command's first frequency is on the generator, closed
    // otherwise. The stop-watch, armed, has started and stopped at once unless the return is
    // to time out.
    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_FREQ_HF)
            m_dFreq = s.value / 100.0;
        if (s.message == UM_RELAYS && (s.code == CMD_OUTPUT_ON || s.code == CMD_OUTPUT_OFF) && s.value == 0)
            m_bRelay0 = s.code == CMD_OUTPUT_ON;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS)
            m_frame.m_pribor.m_DigInOut.m_nInputs = (m_bAlarmClosed ? 2 : 0) | (OutputOpen() ? 0 : 1);
        if (s.message == UM_STOPWATCH && s.code == CMD_ON) {
            m_frame.m_pribor.m_MSec.m_nAux12 = 1;
            m_frame.m_pribor.m_MSec.m_nAux18 = m_bReturns ? kDelayCount : 0;
        }
        if (onSent)
            onSent(s);
    }
    bool OutputOpen() const
    {
        for (int k : m_passing)
            if (m_bRelay0 && std::fabs(m_dFreq - kCarrier - (1140 + 120 * k)) < 1)
                return true;
        return false;
    }
    void Tick() { m_page.SendMessage(plat::WM_TIMER, m_page.m_nTimerId, 0); }
    void Start() { m_page.SendCommand(CPageProv53::IDC_START_STOP); }
    // Ticks until the run ends; false after too many.
    bool TickToTheEnd()
    {
        for (int ticks = 0; ticks < 500 && m_page.IsRunning(); ++ticks)
            Tick();
        return !m_page.IsRunning();
    }
    void Tick(int rows)
    {
        for (int row = 0; row < m_page.List()->GetItemCount(); ++row)
            m_page.List()->SetCheck(row, row < rows);
    }
    std::string Result(int k) const { return m_page.m_strCell[size_t(CPageProv53::ResultCell(k))]; }
    static int Count(const std::vector<Sent>& sent, plat::UINT message, int code)
    {
        return int(std::count_if(sent.begin(), sent.end(),
                                 [&](const Sent& s) { return s.message == message && int(s.code) == code; }));
    }

    TestPage m_page{&m_frame.m_host};
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка основных параметров ПРМ"), &m_frame};
    std::function<void(const Sent&)> onSent;
    std::vector<Sent> m_later;  // what a test collects past its first steps, to the page's close
    std::set<int> m_passing{0, 2};
    double m_dFreq = 0;
    bool m_bRelay0 = false;
    bool m_bAlarmClosed = true;
    bool m_bReturns = true;
};

// The rows follow the counterpart's number of commands (at most 32); a counterpart below index 5
// shows and sends two frequencies, index 4 too with its second frequency read as given.
TEST_F(ReturnDelayTest, RowsAndFrequenciesByTheCounterpart)
{
    const struct {
        const char* counterpart;
        const char* index;
        const char* secondOfFirst;
        int rows;
        const char* firstText;
        bool twoFrequency;
    } kCases[] = {
        {"8 - ROR-O ", "3", "1200", 8, "1140\\1200", true},
        {"32 - ROR-O ", "0", "1200", 32, "1140\\1200", true},
        {"40 - ?", "0", "1200", 32, "1140\\1200", true},
        {"32 - АКА Ridu", "4", "", 32, "1140\\0", true},
        {"14 - DODO-DUVU", "6", "1200", 14, "1140", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.counterpart);
        Header(26, c.counterpart);
        Header(30, c.index);
        Header(32, c.secondOfFirst);
        TestPage page(&m_frame.m_host);
        plat::CPropertySheet sheet(QStringLiteral("Лист"), &m_frame);
        page.Attach(m_app->PageContext());
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("CSheetProv5"));
        CCommandList& list = *page.List();
        ASSERT_EQ(list.GetItemCount(), c.rows);
        EXPECT_EQ(list.GetItemText(0, 0).toStdString(), "1");
        EXPECT_EQ(list.GetItemText(c.rows - 1, 0).toStdString(), std::to_string(c.rows));
        EXPECT_EQ(list.GetItemText(0, 1).toStdString(), c.firstText);
        EXPECT_EQ(page.m_strCell[0], c.firstText);
        EXPECT_TRUE(list.GetCheck(c.rows - 1));
        for (int id : {int(CPageProv53::IDC_F2), int(CPageProv53::IDC_F2_LABEL), int(CPageProv53::IDC_F2_UNIT)})
            EXPECT_EQ(page.GetDlgItem(id)->isVisibleTo(&page), c.twoFrequency) << id;
        EXPECT_FALSE(page.GetDlgItem(CPageProv53::IDC_NEXT)->isVisibleTo(&page));
        sheet.DestroyWindow();
    }
}

// The carrier must be a band edge at 24 kHz or above, else the check cannot start.
TEST_F(ReturnDelayTest, StartOnlyForACarrierOnABandEdge)
{
    const struct {
        const char* carrier;
        bool enabled;
        int side;
    } kCases[] = {{"100", true, 1}, {"104", true, -1}, {"102", false, 0}, {"20", false, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.carrier);
        Header(16, c.carrier);
        if (std::string(c.carrier) == "20") {
            Header(10, "20");
            Header(11, "24");
        }
        TestPage page(&m_frame.m_host);
        plat::CPropertySheet sheet(QStringLiteral("Лист"), &m_frame);
        page.Attach(m_app->PageContext());
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("CSheetProv5"));
        EXPECT_EQ(page.GetDlgItem(CPageProv53::IDC_START_STOP)->isEnabled(), c.enabled);
        if (c.enabled) {
            EXPECT_EQ(page.m_nSide, c.side);
        }
        sheet.DestroyWindow();
    }
}

// "Инвертировать выделение" twice gives the ticks back; with none ticked Start does nothing.
TEST_F(ReturnDelayTest, InvertedTicksAndNothingTicked)
{
    Open();
    CCommandList& list = *m_page.List();
    list.SetCheck(1, plat::FALSE);
    list.SetCheck(5, plat::FALSE);
    m_page.SendCommand(CPageProv53::IDC_INVERT);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(bool(list.GetCheck(row)), row == 1 || row == 5) << row;
    m_page.OnInvertSelection();
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(bool(list.GetCheck(row)), row != 1 && row != 5) << row;

    Tick(0);
    Start();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_TRUE(m_frame.Take().empty());
    EXPECT_EQ(Result(0), "T2");
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv53::IDC_START_STOP).toStdString(), "Старт");
}

// Commands 1 and 3 pass and have their return timed; command 2 does not pass and arms no
// stop-watch; the wiring prompt comes before every command after the first; unticked rows
// keep their cells.
TEST_F(ReturnDelayTest, RunThroughPassingAndFailingCommands)
{
    Open();
    Tick(3);
    Start();
    ASSERT_TRUE(m_page.IsRunning());
    const std::vector<Sent> start = m_frame.Take();
    const std::vector<Sent> kStart = {
        {UM_RELAYS, CMD_OUTPUT_ON, 0},          {UM_HFGEN, CMD_ON, 2344},
        {UM_HFGEN, CMD_SET_LEVEL_HF, 1000},     {UM_HFGEN, CMD_SET_FREQ_HF, plat::LPARAM(kControl * 100)},
        {UM_RELAYS, CMD_ON, 0},
    };
    EXPECT_EQ(start, kStart);
    EXPECT_EQ(Result(0), "не пров.");
    EXPECT_EQ(Result(2), "не пров.");
    EXPECT_EQ(Result(3), "T14");
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv53::IDC_INPUT_LABEL).toStdString(), "D1");
    EXPECT_FALSE(m_page.List()->isEnabled());

    // The first tick sends command 1 on both frequencies and reads its output 0.2 s later.
    Tick();
    const std::vector<int64_t> times = m_frame.Times();
    const std::vector<Sent> first = m_frame.Take();
    const std::vector<Sent> kFirst = {
        {UM_RELAYS, CMD_READ_INPUTS, 0},
        {UM_RELAYS, CMD_OUTPUT_ON, 0},
        {UM_HFGEN, CMD_ON, PART_FREQ_U},
        {UM_HFGEN, CMD_SET_FREQ_HF, plat::LPARAM((kCarrier + 1140) * 100)},
        {UM_HFGEN, CMD_SET_FREQ_LF, plat::LPARAM((kCarrier + 1200) * 100)},
        {UM_RELAYS, CMD_READ_INPUTS, 0},
        {UM_STOPWATCH, CMD_ON, plat::LPARAM(&m_frame.m_msec)},
    };
    ASSERT_EQ(first, kFirst);
    EXPECT_GE(times[5] - times[4], 200);
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv53::IDC_F2).toStdString(), "101200");
    // Started by relay output 0 going off, stopped by D1 opening (state 0), within 10 s.
    const halvorsk::tagMSEC_W& r = m_frame.m_msec;
    EXPECT_EQ(std::vector<int>({r.m_nAux3.Get(), r.m_nAux7.Get(), r.m_nAux10.Get(), r.m_nAux6.Get(), r.m_nAux11.Get()}),
              (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(r.m_dAux2.Get(), 10.0);
    EXPECT_EQ(m_page.m_nStep, CPageProv53::timeReturn);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "quilbrex_check158_running.png"));

    m_answerer.Answer(plat::IDOK, NextCommandPrompt(2));
    m_answerer.Answer(plat::IDOK, NextCommandPrompt(3));
    std::vector<Sent>& rest = m_later;
    onSent = [this](const Sent& s) { m_later.push_back(s); };
    ASSERT_TRUE(TickToTheEnd());
    EXPECT_EQ(Result(0), "Прошла. Задержка на возврат 34.99 мс");
    EXPECT_EQ(Result(1), "Не прошла");
    EXPECT_EQ(Result(2), "Прошла. Задержка на возврат 34.99 мс");
    EXPECT_EQ(Result(3), "T14");
    EXPECT_EQ(Count(rest, UM_STOPWATCH, CMD_ON), 1) << "command 3's only";
    EXPECT_EQ(Count(rest, UM_HFGEN, CMD_OFF), 4) << "the second output after each command, and everything at the end";
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_TRUE(m_page.List()->isEnabled());
    EXPECT_EQ(m_page.GetDlgItemText(CPageProv53::IDC_INPUT_LABEL).toStdString(), "D");
    EXPECT_EQ(m_page.m_bBusy, 0);
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "quilbrex_check158_page.png"));
    EXPECT_EQ(ClippedListTextsIn(m_sheet), std::vector<std::string>{}) << "the list shows its texts whole";
}

// A single-frequency counterpart sends no second frequency; a return the stop-watch does not
// time in 10 s is "не определена" and the stop-watch is switched off.
TEST_F(ReturnDelayTest, SingleFrequencyAndAReturnNeverTimed)
{
    Header(26, "14 - DODO-DUVU");
    Header(30, "6");
    m_bReturns = false;
    Open();
    Tick(1);
    Start();
    Tick();
    std::vector<Sent> sent = m_frame.Take();
    EXPECT_EQ(Count(sent, UM_HFGEN, CMD_SET_FREQ_LF), 0);
    EXPECT_EQ(Count(sent, UM_STOPWATCH, CMD_ON), 1);
    Tick();
    EXPECT_EQ(m_page.m_nStep, CPageProv53::timeReturn);
    m_frame.m_clock.Advance(10000);
    Tick();
    sent = m_frame.Take();
    EXPECT_EQ(Result(0), "Прошла. Задержка на возврат не определена");
    EXPECT_EQ(Count(sent, UM_STOPWATCH, CMD_OFF), 1);
    EXPECT_EQ(m_page.m_nStep, CPageProv53::nextCommand);
    ASSERT_TRUE(TickToTheEnd());
    EXPECT_EQ(Count(m_frame.Take(), UM_HFGEN, CMD_SET_FREQ_LF), 0);
}

// Stop inside each of the run's waits: nothing more is sent after the stop, which switches the
// stop-watch and relay output 0 off and leaves the page idle and not busy.
TEST_F(ReturnDelayTest, StopInsideAWaitSendsNothingMore)
{
    const struct {
        const char* wait;
        plat::UINT message;
        int code;
    } kCases[] = {{"after the command", UM_HFGEN, CMD_SET_FREQ_LF},
                  {"before the next command", UM_HFGEN, CMD_OFF}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.wait);
        TestPage page(&m_frame.m_host);
        plat::CPropertySheet sheet(QStringLiteral("Лист"), &m_frame);
        page.Attach(m_app->PageContext());
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("CSheetProv5"));
        page.m_pFrame = &m_frame;
        m_passing = {};
        page.SendCommand(CPageProv53::IDC_START_STOP);
        std::vector<Sent> afterStop;
        bool stopped = false;
        onSent = [&](const Sent& s) {
            if (stopped)
                afterStop.push_back(s);
            else if (s.message == c.message && int(s.code) == c.code)
                QTimer::singleShot(0, &page, [&] {
                    stopped = true;
                    page.SendCommand(CPageProv53::IDC_START_STOP);
                });
        };
        for (int ticks = 0; ticks < 5 && !stopped; ++ticks)
            page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
        ASSERT_TRUE(stopped);
        onSent = {};
        const std::vector<Sent> kStop = {{UM_STOPWATCH, CMD_OFF, 0},
                                         {UM_RELAYS, CMD_OUTPUT_OFF, 0},
                                         {UM_HFGEN, CMD_OFF, CMD_OFF},
                                         {UM_RELAYS, CMD_OFF, 0}};
        EXPECT_EQ(afterStop, kStop);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(page.m_bBusy, 0);
        EXPECT_EQ(page.m_strCell[1], c.code == CMD_OFF ? "Не прошла" : "не пров.");
        sheet.DestroyWindow();
        m_frame.Take();
    }
}

// D2 open at a command: the prompt; OK tries again on the next tick, Cancel stops the run.
TEST_F(ReturnDelayTest, AlarmOpenPromptsForTheStartButton)
{
    Open();
    m_bAlarmClosed = false;
    Start();
    m_frame.Take();
    m_answerer.Answer(plat::IDOK, "Нажмите кнопку \"Пуск\" на лицевой панели ROR-O");
    Tick();
    EXPECT_TRUE(m_page.IsRunning());
    EXPECT_EQ(Count(m_frame.Take(), UM_HFGEN, CMD_SET_FREQ_HF), 0);
    m_answerer.Answer(plat::IDCANCEL, "Нажмите кнопку");
    Tick();
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_answerer.Texts().size(), 2u);
    EXPECT_EQ(Result(0), "не пров.");
}

}  // namespace return_delay_page_test
