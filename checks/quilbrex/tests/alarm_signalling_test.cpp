// Checks 157 and 160 on a frame that records what the pages send, on the manual clock, the
// receiver played by the frame's answers: the selective voltmeter reads the generator's level,
// D1 stays closed from the warning level up, D2 is what the test sets, and the stop-watch's
// start flag and count are what the test puts in the records. Every tick is driven by hand.
#include "QuilbrexTestKit.h"

#include "PageProv52.h"
#include "PageProv55.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using pagetest::Sent;

constexpr double kClockHz = 6000000.0;
constexpr int kD1 = 1, kD2 = 2;

// The count of the stop-watch for a time in seconds.
int Count(double seconds) { return int(seconds * kClockHz / 256.0); }

class AlarmSignallingTest : public QuilbrexAppTest {
protected:
    void SetUp() override
    {
        QuilbrexAppTest::SetUp();
        Header(10, "100");
        Header(11, "104");
        Header(16, "100");
        Header(17, "3060");
        m_frame.m_setup.m_nTizm[2] = 2344;  // 100 ms
        m_frame.m_setup.m_dHGenUMax = 5.0;
        m_frame.m_setup.m_dTimerClockFreq = kClockHz;
        m_frame.onMessage = [this](const Sent& s) { Answer(s); };
    }
    void TearDown() override
    {
        Close();
        QuilbrexAppTest::TearDown();
    }
    void Header(int cell, const char* text) { ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, cell, text)); }

    // A new page of the kind in a new sheet (the one before closed first).
    template <class P>
    P& Show()
    {
        Close();
        auto page = std::make_unique<P>(&m_frame.m_host);
        page->Attach(App().PageContext());
        P& shown = *page;
        m_pPage = std::move(page);
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка основных параметров ПРМ"), &m_frame);
        m_pSheet->AddPage(&shown);
        EXPECT_TRUE(m_pSheet->CreateModeless("CSheetProv5"));
        m_pSheet->resize(m_pSheet->sizeHint());
        shown.m_pFrame = &m_frame;
        m_frame.Take();
        m_levels.clear();
        m_nBoxesBefore = Answerer().Texts().size();
        return shown;
    }
    void Close()
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
        m_pSheet.reset();
        m_pPage.reset();
    }
    // The texts of the boxes since the page was shown.
    std::vector<std::string> Boxes()
    {
        const std::vector<std::string> all = Answerer().Texts();
        return std::vector<std::string>(all.begin() + long(m_nBoxesBefore), all.end());
    }

    void Answer(const Sent& s)
    {
        if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF) {
            m_levels.push_back(int(s.value));
            if (s.value == 0)
                m_signalGoneAt = m_frame.m_clock.Now();
        }
        const double level = m_levels.empty() ? 0.0 : m_levels.back() / 1000.0;
        if (s.message == UM_SELV && s.code == CMD_READ_U)
            m_frame.m_pribor.m_SelV.m_dU = level;
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS) {
            const bool d1 = level >= m_dWarning;
            m_frame.m_pribor.m_DigInOut.m_nInputs = (d1 ? 1 : 0) | (d2(m_frame.m_clock.Now()) ? 2 : 0);
            m_inputTimes.push_back(m_frame.m_clock.Now());
        }
        if (s.message == UM_STOPWATCH && s.code == CMD_ON) {
            Stopwatch(0, 0);
            m_armedAt = m_frame.m_clock.Now();
        }
    }
    void Stopwatch(int started, int count)
    {
        m_frame.m_pribor.m_MSec.m_nAux12 = started;
        m_frame.m_pribor.m_MSec.m_nAux18 = count;
    }
    // Page timer ticks until the page arms the stop-watch, stops, or `limit` ticks went by.
    template <class P>
    void TickUntilArmed(P& page, int limit = 400)
    {
        for (int i = 0; i < limit && page.IsRunning() && page.m_nStep != CAlarmSignalPage::kTimingStep; ++i)
            page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    }
    template <class P>
    void TickUntilStopped(P& page, int limit = 400)
    {
        for (int i = 0; i < limit && page.IsRunning(); ++i)
            page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
    }
    // Timer 2 polls, 10 ms apart, while the page times the alarm.
    template <class P>
    void Poll(P& page, int64_t untilMs)
    {
        while (page.IsRunning() && page.m_nStep == CAlarmSignalPage::kTimingStep && m_frame.m_clock.Now() < untilMs) {
            m_frame.m_clock.Advance(10);
            page.SendMessage(plat::WM_TIMER, CStopwatchArming::kPollTimer, 0);
        }
    }
    void ExpectStopwatchRequest(int startCondition, int stopCondition)
    {
        const halvorsk::tagMSEC_W& r = m_frame.m_msec;
        EXPECT_EQ(r.m_nAux2.Get(), 1);
        EXPECT_EQ(r.m_nAux3.Get(), 0) << "started and stopped by inputs";
        EXPECT_EQ(r.m_nAux6.Get(), 1) << "stopped by D2";
        EXPECT_EQ(r.m_nAux7.Get(), 1) << "started by D2";
        EXPECT_DOUBLE_EQ(r.m_dAux2.Get(), 15.1);
        EXPECT_EQ(r.m_nAux10.Get(), startCondition);
        EXPECT_EQ(r.m_nAux11.Get(), stopCondition);
    }
    std::string Text(plat::CDialog& page, int id) const { return page.GetDlgItemText(id).toStdString(); }
    // The time of the box with the text, as the manual clock had it.
    void TimeOfBox(unsigned stringId, int64_t& at)
    {
        const std::string text = plat::LoadString(stringId);
        Answerer().SetShownObserver([this, text, &at](const plat::ShownBox& box) {
            if (box.text == text)
                at = m_frame.m_clock.Now();
        });
    }

    pagetest::RecordingPageFrame m_frame;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    std::unique_ptr<CAlarmSignalPage> m_pPage;
    size_t m_nBoxesBefore = 0;
    std::vector<int> m_levels;  // mV, as sent
    std::vector<int64_t> m_inputTimes;
    double m_dWarning = 0.83;
    std::function<bool(int64_t)> d2 = [](int64_t) { return true; };
    int64_t m_armedAt = -1;
    int64_t m_signalGoneAt = -1;
};

// The receiver: the warning at 0.83 V, an alarm of 3.2 s, D2 open 2.4 s after the supply
// went off. The level climbs in 0.1 V steps to 0.9 V, falls in 0.01 V steps to 0.829 V, where
// D1 opens: its reading fills cells 0–2 and the generator goes to 1.5 times it; the control
// signal goes, the stop-watch times the alarm on D2 and the signal comes back; the supply's
// running time shows until D2 opens.
TEST_F(AlarmSignallingTest, Check157FindsTheWarningTimesTheAlarmAndWatchesTheSupply)
{
    auto& page = Show<second_line::CPageProv52>();
    EXPECT_EQ(page.m_dFreq, 0.0);
    page.SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    EXPECT_EQ(Text(page, second_line::CPageProv52::IDC_GEN_FREQ), "103060");
    EXPECT_FALSE(page.GetDlgItem(second_line::CPageProv52::IDC_START_LEVEL)->isEnabled());
    const std::vector<Sent> on = m_frame.Take();
    ASSERT_GE(on.size(), 5u);
    EXPECT_EQ(on[0], (Sent{UM_HFGEN, CMD_ON, 2344}));
    EXPECT_EQ(on[1], (Sent{UM_HFGEN, CMD_SET_LEVEL_HF, 500}));
    EXPECT_EQ(on[2], (Sent{UM_HFGEN, CMD_SET_FREQ_HF, 10306000}));
    EXPECT_EQ(on[3], (Sent{UM_RELAYS, CMD_ON, 0}));
    EXPECT_EQ(on[4].message, UM_SELV);
    EXPECT_DOUBLE_EQ(m_frame.m_selv.m_dFreq.Get(), 103060.0);
    for (int cell = 0; cell < 7; ++cell)
        EXPECT_EQ(page.m_strCell[size_t(cell)], "не изм.") << cell;

    TickUntilArmed(page);
    ASSERT_EQ(page.m_nStep, CAlarmSignalPage::kTimingStep);
    // Levels go out in whole millivolts, truncated: 0.7 + 0.1 V is sent as 799 mV; then 1.5
    // times the level where D1 opened, and the control signal taken away.
    EXPECT_EQ(m_levels, (std::vector<int>{500, 600, 700, 799, 899, 889, 879, 869, 859, 849, 839, 829, 1244, 0}));
    EXPECT_EQ(page.m_strCell[0], "Сработала");
    EXPECT_EQ(page.m_strCell[2], "0.829");
    EXPECT_EQ(page.m_strCell[1], "9.620") << "dBm into 75 Ohm";
    ExpectStopwatchRequest(0, 1);

    Stopwatch(1, 0);
    Poll(page, m_frame.m_clock.Now() + 1500);
    EXPECT_EQ(Text(page, 1003), plat::Format("%0.3f c", 1.49)) << "the running time since the start was seen";
    Stopwatch(1, Count(3.2));
    Poll(page, m_frame.m_clock.Now() + 20);
    EXPECT_EQ(page.m_nStep, 6);
    EXPECT_FALSE(page.IsTiming());

    int64_t switchedOff = -1;
    TimeOfBox(CAlarmSignalPage::IDS_SWITCH_OFF, switchedOff);
    Answerer().Answer(plat::IDOK, plat::LoadString(CAlarmSignalPage::IDS_SWITCH_OFF));
    d2 = [&](int64_t now) { return switchedOff < 0 || now < switchedOff + 2400; };
    std::vector<std::string> running;
    m_frame.onMessage = [&](const Sent& s) {
        Answer(s);
        if (s.message == UM_RELAYS && s.code == CMD_READ_INPUTS && page.m_nStep == 8)
            running.push_back(page.m_strCell[4]);
    };
    TickUntilStopped(page);
    EXPECT_EQ(page.m_strCell[3], "Сработала за 3.200 c");
    EXPECT_EQ(m_levels.back(), 1244) << "the control signal back";
    EXPECT_EQ(page.m_strCell[4], "сработала");
    ASSERT_GE(running.size(), 3u);
    EXPECT_EQ(running[1], "0.501 c") << "the tick's reading waited 0.5 s";
    EXPECT_EQ(running.back().substr(0, 2), "2.");
    EXPECT_EQ(Text(page, CPageProv::IDC_START_STOP), "Старт");
    EXPECT_TRUE(page.GetDlgItem(second_line::CPageProv52::IDC_START_LEVEL)->isEnabled());
    EXPECT_EQ(Boxes(), (std::vector<std::string>{plat::LoadString(CAlarmSignalPage::IDS_SWITCH_OFF)}));
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "quilbrex_check157_page.png"));
}

// Each way the run ends early: the warning never operating on the way down, never letting go on
// the way up, Cancel at "Пуск", the stop-watch that never starts (the box names "Стартовый"
// D2) or never stops ("Стоповый" D2, then OK goes on without an alarm time), and the supply
// that never gives the alarm in 10 s.
TEST_F(AlarmSignallingTest, Check157Failures)
{
    struct Case {
        const char* name;
        double warning;
        bool d2Running;
        std::vector<std::pair<unsigned, int>> boxes;  // string, answer
        int started;          // the stop-watch's flag once armed, -1 not armed
        const char* cell3;
        const char* cell4;
    };
    const Case kCases[] = {
        {"never operates", 0.0, true, {{second_line::CPageProv52::IDS_NO_WARNING_AT_ZERO, plat::IDOK}}, -1, "не изм.", "не изм."},
        {"never lets go", 99.0, true, {{second_line::CPageProv52::IDS_WARNING_AT_MAX, plat::IDOK}}, -1, "не изм.", "не изм."},
        {"no start pressed", 0.83, false, {{CAlarmSignalPage::IDS_PRESS_START, plat::IDCANCEL}}, -1, "не изм.",
         "не изм."},
        {"no start", 0.83, true,
         {{CAlarmSignalPage::IDS_NO_START, plat::IDOK}, {CAlarmSignalPage::IDS_CONTINUE, plat::IDCANCEL}}, 0,
         "Не сработала", "не изм."},
        {"no stop", 0.83, true,
         {{CAlarmSignalPage::IDS_NO_STOP, plat::IDOK},
          {CAlarmSignalPage::IDS_CONTINUE, plat::IDOK},
          {CAlarmSignalPage::IDS_SWITCH_OFF, plat::IDOK},
          {second_line::CPageProv52::IDS_NO_ALARM_AT_SWITCH_OFF, plat::IDOK}},
         1, "Не сработала", "Не сработала"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto& page = Show<second_line::CPageProv52>();
        m_dWarning = c.warning;
        const bool running = c.d2Running;
        d2 = [running](int64_t) { return running; };
        std::vector<std::string> texts;
        for (const auto& [id, answer] : c.boxes) {
            std::string text = plat::LoadString(id);
            if (id == CAlarmSignalPage::IDS_NO_START || id == CAlarmSignalPage::IDS_NO_STOP)
                text = plat::Format(text.c_str(), 2);
            Answerer().Answer(answer, text);
            texts.push_back(text);
        }
        page.SendCommand(CPageProv::IDC_START_STOP);
        TickUntilArmed(page);
        if (c.started >= 0) {
            ASSERT_EQ(page.m_nStep, CAlarmSignalPage::kTimingStep);
            Stopwatch(c.started, 0);
            Poll(page, m_armedAt + 16000);
            // 15.1 s from the moment the control signal went, a tick before the arming.
            EXPECT_GE(m_frame.m_clock.Now(), m_signalGoneAt + 15100);
            EXPECT_LT(m_frame.m_clock.Now(), m_signalGoneAt + 15120);
            const std::vector<Sent>& sent = m_frame.Sent_();
            EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{UM_STOPWATCH, CMD_OFF, 0}), sent.end())
                << "switched off at the time-out";
        }
        TickUntilStopped(page);
        EXPECT_FALSE(page.IsRunning());
        EXPECT_EQ(page.m_strCell[3], c.cell3);
        EXPECT_EQ(page.m_strCell[4], c.cell4);
        EXPECT_EQ(Boxes(), texts);
        EXPECT_FALSE(page.IsTiming());
    }
}

// The start level is kept within the generator's range; a carrier on neither band edge leaves
// the side of the control signal unknown, and Start disabled.
TEST_F(AlarmSignallingTest, Check157StartLevelAndCarrierSide)
{
    m_frame.m_setup.m_dHGenUMax = 0.7;
    {
        auto& page = Show<second_line::CPageProv52>();
        page.SetDlgItemText(second_line::CPageProv52::IDC_START_LEVEL, QStringLiteral("2.5"));
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        EXPECT_EQ(Text(page, second_line::CPageProv52::IDC_START_LEVEL), "0.7");
        EXPECT_EQ(m_levels.front(), 700);
        page.SendCommand(CPageProv::IDC_START_STOP);
    }
    const std::pair<const char*, int> kCarriers[] = {{"104", 100940}, {"102", 0}};
    for (const auto& [carrier, frequency] : kCarriers) {
        SCOPED_TRACE(carrier);
        Header(16, carrier);
        auto& page = Show<second_line::CPageProv52>();
        EXPECT_EQ(page.GetDlgItem(CPageProv::IDC_START_STOP)->isEnabled(), frequency != 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_EQ(page.IsRunning(), frequency != 0);
        EXPECT_EQ(int(page.m_dFreq), frequency);
        if (page.IsRunning())
            page.SendCommand(CPageProv::IDC_START_STOP);
    }
}

// Check 160 reads D2 the other way (closed: the alarm operated). After the supply prompt the
// page waits the alarm time and 2 s (3.2 s: 5.2 s), or 6 s without an alarm time, then reads
// D2; with D2 closed at Start it asks for "Пуск" on every tick until D2 opens.
TEST_F(AlarmSignallingTest, Check160WaitsTheAlarmTimeAfterTheSupplyPrompt)
{
    struct Case {
        int count;  // 0: the stop-watch never starts
        double wait;
        const char* cell0;
    };
    const Case kCases[] = {{Count(3.2), 5.2, "Сработала за 3.200 c"}, {0, 6.0, "Не сработала"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.wait);
        auto& page = Show<second_line::CPageProv55>();
        int64_t switchedOff = -1;
        bool alarmBeforeStart = true;
        d2 = [&](int64_t now) { return alarmBeforeStart || (switchedOff >= 0 && now > switchedOff); };
        const std::string press = plat::LoadString(CAlarmSignalPage::IDS_PRESS_START);
        Answerer().Answer(plat::IDOK, press);
        Answerer().Answer(plat::IDOK, press);
        if (c.count == 0) {
            Answerer().Answer(plat::IDOK, plat::Format(plat::LoadString(CAlarmSignalPage::IDS_NO_START).c_str(), 2));
            Answerer().Answer(plat::IDOK, plat::LoadString(CAlarmSignalPage::IDS_CONTINUE));
        }
        Answerer().Answer(plat::IDOK, plat::LoadString(CAlarmSignalPage::IDS_SWITCH_OFF));
        TimeOfBox(CAlarmSignalPage::IDS_SWITCH_OFF, switchedOff);
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(page.IsRunning());
        EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFGEN, CMD_ON, 2344},
                                                     {UM_HFGEN, CMD_SET_LEVEL_HF, 1000},
                                                     {UM_HFGEN, CMD_SET_FREQ_HF, 10306000},
                                                     {UM_RELAYS, CMD_ON, 0}}));
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
        page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0);
        EXPECT_EQ(page.m_nStep, 1);
        alarmBeforeStart = false;
        TickUntilArmed(page);
        ASSERT_EQ(page.m_nStep, CAlarmSignalPage::kTimingStep);
        EXPECT_EQ(m_levels.back(), 0);
        ExpectStopwatchRequest(1, 0);
        Stopwatch(c.count ? 1 : 0, c.count);
        Poll(page, m_armedAt + 16000);
        m_inputTimes.clear();
        TickUntilStopped(page);
        EXPECT_EQ(page.m_strCell[0], c.cell0);
        EXPECT_EQ(m_levels.back(), 1000) << "the control signal back";
        ASSERT_GE(switchedOff, 0);
        const auto read = std::find_if(m_inputTimes.begin(), m_inputTimes.end(),
                                       [&](int64_t at) { return at > switchedOff; });
        ASSERT_NE(read, m_inputTimes.end());
        EXPECT_NEAR(double(*read - switchedOff), c.wait * 1000, 5) << "the wait before D2 is read";
        EXPECT_EQ(page.m_strCell[1], "Сработала");
        EXPECT_EQ(Boxes().size(), c.count ? 3u : 5u);
        if (c.count) {
            EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "quilbrex_check160_page.png"));
        }
    }
}

}  // namespace
