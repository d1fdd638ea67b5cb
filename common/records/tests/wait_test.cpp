// Wait: how long it lasts on the system clock, and that the thread's events keep being handled
// inside it.
#include "Wait.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace halvorsk {
namespace {

class WaitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "halvorsk_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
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

}  // namespace
}  // namespace halvorsk
