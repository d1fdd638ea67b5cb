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
