// Wait and sleep: how long they last on the system clock, and that the thread's events and
// window messages keep being handled inside them.
#include "Wait.h"

#include "platform/clock.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <thread>

namespace halvorsk {
namespace {

class WaitTest : public ::testing::Test {
protected:
    void TearDown() override { plat::InstallClock(nullptr); }
};

TEST_F(WaitTest, LastsUntilTheClockPassesTheTruncatedEnd)
{
    plat::ManualClock clock;
    plat::InstallClock(&clock);
    const struct {
        double seconds;
        int64_t elapsed;
    } cases[] = {{0.25, 251}, {0.0015, 2}, {0.0, 1}, {-3.0, 0}, {std::nan(""), 1}};
    for (const auto& c : cases) {
        const int64_t start = clock.Now();
        EXPECT_EQ(Wait(c.seconds), 0);
        EXPECT_EQ(clock.Now() - start, c.elapsed) << c.seconds;
    }
}

TEST_F(WaitTest, HandlesEventsAlreadyWaiting)
{
    plat::ManualClock clock;
    plat::InstallClock(&clock);
    int handled = 0;
    QTimer::singleShot(0, [&handled] { ++handled; });
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&handled] { ++handled; },
                              Qt::QueuedConnection);
    Wait(0);
    EXPECT_EQ(handled, 2);
}

TEST_F(WaitTest, HandlesEventsThatArriveDuringTheWait)
{
    bool handled = false;
    std::thread poster([&handled] {
        plat::RealSleep(20);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&handled] { handled = true; },
                                  Qt::QueuedConnection);
    });
    const int64_t start = plat::SystemClock().Now();
    while (!handled && plat::SystemClock().Now() - start < 100000)
        Wait(0.05);
    poster.join();
    EXPECT_TRUE(handled);
}

// Real time, counting how often a wait looks at it or sleeps on it.
class CountingRealClock : public plat::Clock {
public:
    int64_t Now() override
    {
        ++m_looks;
        return plat::RealMilliseconds();
    }
    void Sleep(int64_t ms) override
    {
        ++m_sleeps;
        plat::RealSleep(ms);
    }
    int64_t RealSpan(int64_t ms) const override { return ms; }
    int m_looks = 0;
    int m_sleeps = 0;
};

TEST_F(WaitTest, OnAClockThatFollowsRealTimeTheThreadSleepsInItsEventLoop)
{
    CountingRealClock clock;
    plat::InstallClock(&clock);
    bool handled = false;
    QTimer::singleShot(30, [&handled] { handled = true; });
    const int64_t start = plat::RealMilliseconds();
    EXPECT_EQ(Wait(0.1), 0);
    EXPECT_GT(plat::RealMilliseconds() - start, 100);
    EXPECT_TRUE(handled);
    EXPECT_EQ(clock.m_sleeps, 0);
    // Once at the start and once after each wake: the timer's, the end's, a spurious one.
    EXPECT_LT(clock.m_looks, 20);  // a poll each millisecond looks a hundred times
}

class CountingWindow : public plat::Window {
public:
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == plat::WM_USER + 1)
            ++m_handled;
        return DefWindowProc(message, wParam, lParam);
    }
    int m_handled = 0;
};

TEST_F(WaitTest, WindowMessagesAreHandledInWaitAndSleep)
{
    plat::ManualClock clock;
    plat::InstallClock(&clock);
    CountingWindow window;
    ASSERT_TRUE(window.Create("CWaitTest", "wait"));
    window.PostMessage(plat::WM_USER + 1);
    Wait(0.01);
    EXPECT_EQ(window.m_handled, 1);

    window.PostMessage(plat::WM_USER + 1);
    window.PostMessage(plat::WM_USER + 1);
    const int64_t start = clock.Now();
    sleep(1000, &window);
    EXPECT_EQ(window.m_handled, 3);
    EXPECT_EQ(clock.Now(), start);  // returns once nothing is waiting, without sleeping

    // A window that is gone: nothing is handled.
    window.PostMessage(plat::WM_USER + 1);
    window.DestroyWindow();
    CountingWindow other;
    ASSERT_TRUE(other.Create("CWaitTest", "other"));
    other.PostMessage(plat::WM_USER + 1);
    sleep(1000, &window);
    EXPECT_EQ(other.m_handled, 0);
    sleep(1000, &other);
    EXPECT_EQ(other.m_handled, 1);
}

}  // namespace
}  // namespace halvorsk
