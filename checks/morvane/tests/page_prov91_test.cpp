// The АПК delay page in a sheet over a recording frame on the manual clock, with a stop-watch
// whose start flag and count a test sets: the request written before the stop-watch goes on,
// the delay from the count, the time-outs before the start and before the stop with their
// messages, and pictures of the page during and after a run.
#include "PageProv91.h"

#include "PageFrameTestKit.h"
#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace page_prov91_test {

using morvane::CPageProv91;
using pagetest::Sent;

using TestPage = Testable<CPageProv91>;

class PageProv91Test : public PageFrameTest {
protected:
    void SetUp() override
    {
        PageFrameTest::SetUp();
        m_pPage = Made<TestPage>();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка блока УПР"), &m_frame);
        m_pSheet->AddPage(m_pPage.get());
        EXPECT_TRUE(m_pSheet->CreateModeless("CSheetProv9"));
    }

    TestPage& Page() const { return *m_pPage; }
    // One millisecond tick.
    void Tick()
    {
        m_frame.m_clock.Advance(1);
        Page().OnTimer(Page().m_nTimerId);
    }
    void Stopwatch(int started, int count)
    {
        m_frame.m_pribor.m_MSec.m_nAux12 = started;
        m_frame.m_pribor.m_MSec.m_nAux18 = count;
    }

    std::unique_ptr<TestPage> m_pPage;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
};

TEST_F(PageProv91Test, StartWritesTheRequestAndTheCountGivesTheDelay)
{
    Page().m_contactD2.SetOnOffContact(1);
    Page().SendCommand(1059);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_ON, 0}}));
    const halvorsk::tagMSEC_W& r = m_frame.m_msec;
    EXPECT_EQ((std::vector<int>{r.m_nAux2.Get(), r.m_nAux3.Get(), r.m_nAux4.Get(), r.m_nAux5.Get(), r.m_nAux6.Get(),
                                r.m_nAux7.Get(), r.m_nAux8.Get(), r.m_nAux9.Get(), r.m_nAux10.Get(), r.m_nAux11.Get()}),
              (std::vector<int>{1, 0, 1, 1, 1, 0, 2, 2, 0, 1}));
    EXPECT_EQ((std::vector<double>{r.m_dAux1.Get(), r.m_dAux2.Get(), r.m_dAux3.Get(), r.m_dAux4.Get(), r.m_dAux5.Get()}),
              (std::vector<double>{0.0, 60.0, 50.0, 100000.0, 10.0}));
    EXPECT_FALSE(Page().GetDlgItem(1074)->isEnabled());
    EXPECT_FALSE(Page().m_contactD1.isEnabled());
    EXPECT_EQ(Page().GetDlgItemText(1059), "Стоп");

    Tick();
    EXPECT_EQ(Page().GetDlgItemText(1112), "");  // not started: the reading is not touched
    Stopwatch(1, 0);
    Tick();
    for (int i = 0; i < 50; ++i)
        Tick();
    EXPECT_EQ(Page().GetDlgItemText(1112), "0.050");
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page91_running.png"));
    Stopwatch(1, 3000);
    Tick();
    EXPECT_FALSE(Page().IsRunning());
    EXPECT_EQ(Page().m_strCell[0], "128.00000");
    EXPECT_EQ(Page().GetDlgItemText(998), "128.00000");
    EXPECT_EQ(Page().GetDlgItemText(1112), "0.128");
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, CMD_OFF}}));
    EXPECT_TRUE(Page().GetDlgItem(1074)->isEnabled());
    EXPECT_TRUE(Page().m_contactD1.isEnabled());
    EXPECT_TRUE(m_answerer.Texts().empty());
    EXPECT_TRUE(zemiltest::SavePicture(*m_pSheet, "morvane_page91_done.png"));
}

TEST_F(PageProv91Test, TheActionTimeRunningOutNamesTheContactThatDidNotChange)
{
    struct Case {
        const char* name;
        const char* actionTime;
        int started;
        int count;
        std::string message;
    };
    const Case cases[] = {
        {"no time at all", "0", 0, 0, "\"Стартовый\" контакт D1 не изменил своего состояния."},
        {"never started", "0.01", 0, 0, "\"Стартовый\" контакт D1 не изменил своего состояния."},
        {"a start without a stop", "0.01", 1, 0,
         "\"Стоповый\" контакт D2 не изменил своего состояния.\r\nПроверьте правильность подключения или "
         "увеличте время воздействия."},
        // The count of the tick that finds the time over is not taken.
        {"count too late", "0.001", 1, 3000, "\"Стартовый\" контакт D1 не изменил своего состояния."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stopwatch(0, 0);
        Page().SetDlgItemText(1074, c.actionTime);
        const int64_t start = m_frame.m_clock.Now();
        Page().SendCommand(1059);
        m_frame.Take();
        Stopwatch(c.started, c.count);
        m_answerer.Answer(plat::IDOK, c.message);
        int ticks = 0;
        while (Page().IsRunning() && ticks++ < 100)
            Tick();
        EXPECT_FALSE(Page().IsRunning());
        // Ended by the first tick that found the action time over.
        const int64_t actionMs = int64_t(std::atof(c.actionTime) * 1000.0 + 0.5);
        EXPECT_GE(m_frame.m_clock.Now() - start, actionMs);
        EXPECT_TRUE(ticks == 1 || m_frame.m_clock.Now() - 1 - start < actionMs) << ticks;
        ASSERT_FALSE(m_answerer.Texts().empty());
        EXPECT_EQ(m_answerer.Texts().back(), c.message);
        EXPECT_EQ(Page().m_strCell[0], "");
        EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, 0}, {UM_STOPWATCH, CMD_OFF, CMD_OFF}}));
    }
}

TEST_F(PageProv91Test, ClosingWhileRunningSwitchesTheStopwatchOff)
{
    Page().SendCommand(1059);
    m_frame.Take();
    m_pSheet->DestroyWindow();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_STOPWATCH, CMD_OFF, CMD_OFF}}));
}

}  // namespace page_prov91_test
