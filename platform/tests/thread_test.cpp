// Threads, events and the waits: reset kinds, time-outs on the system clock, and the waits
// that keep serving the waiting thread's windows.
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace plat;
using msgtest::TestWindow;

namespace {

class ThreadTest : public ::testing::Test {};

TEST_F(ThreadTest, AutoResetWakesOneWaiterManualResetStays)
{
    Event autoReset(false, false), manual(true, false);
    std::atomic<int> woken{0};
    Thread first([&] { woken += WaitForSingleObject(autoReset, 300) == WAIT_OBJECT_0; });
    Thread second([&] { woken += WaitForSingleObject(autoReset, 300) == WAIT_OBJECT_0; });
    first.Start();
    second.Start();
    RealSleep(50);
    autoReset.SetEvent();
    first.Join();
    second.Join();
    EXPECT_EQ(woken, 1);
    EXPECT_FALSE(autoReset.IsSignaled());

    manual.SetEvent();
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    manual.ResetEvent();
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

    Event a(false, false), b(false, true);
    EXPECT_EQ(WaitForMultipleObjects({&a, &b}, false, 0), WAIT_OBJECT_0 + 1);
    b.SetEvent();
    EXPECT_EQ(WaitForMultipleObjects({&a, &b}, true, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(b.IsSignaled());  // a failed wait for all takes none
    a.SetEvent();
    EXPECT_EQ(WaitForMultipleObjects({&a, &b}, true, 0), WAIT_OBJECT_0);
    EXPECT_FALSE(a.IsSignaled() || b.IsSignaled());
}

TEST_F(ThreadTest, TimeOutsRunOnTheSystemClock)
{
    Event never;
    int64_t start = RealMilliseconds();
    EXPECT_EQ(WaitForSingleObject(never, 100), WAIT_TIMEOUT);
    EXPECT_GE(RealMilliseconds() - start, ScaledPeriod(100) - 1);

    // Under a manual clock a wait ends only when the clock is moved.
    ManualClock manual;
    InstallClock(&manual);
    std::atomic<DWORD> result{1};
    Thread waiter([&] { result = WaitForSingleObject(never, 1000); });
    waiter.Start();
    RealSleep(100);
    EXPECT_EQ(result, 1u);
    // Moved until the waiter sees the time pass (it may have read its start late).
    for (int i = 0; i < 500 && !waiter.Finished().IsSignaled(); ++i) {
        manual.Advance(1000);
        RealSleep(10);
    }
    waiter.Join();
    InstallClock(nullptr);
    EXPECT_EQ(result, WAIT_TIMEOUT);
}

TEST_F(ThreadTest, MessageWaitServesSendsUntilTheThreadEnds)
{
    TestWindow window([](UINT, WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam + 1); });
    ASSERT_TRUE(window.Create("TestWindow", "waiting"));
    LRESULT answer = 0;
    Thread worker([&] { answer = SendMessage(window.m_hWnd, WM_USER, 41); }, THREAD_PRIORITY_BELOW_NORMAL);
    worker.Start();
    EXPECT_EQ(MsgWaitForSingleObject(worker.Finished(), 5000), WAIT_OBJECT_0);
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(worker.GetThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
}

TEST_F(ThreadTest, SleepWithMessagesDeliversPostsAndTicks)
{
    int posted = 0;
    TestWindow window([&](UINT, WPARAM, LPARAM) { return ++posted, LRESULT{0}; });
    ASSERT_TRUE(window.Create("TestWindow", "sleeping"));
    window.PostMessage(WM_USER);
    window.SetTimer(1, 10);
    SleepWithMessages(200);
    EXPECT_EQ(posted, 1);
    EXPECT_GT(window.ticks, 0);
}

}  // namespace
