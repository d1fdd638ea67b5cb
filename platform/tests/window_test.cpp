// Messages within a process: order of posts, sends between threads that send back, time-outs
// and gone windows, timers, registered numbers and the window list of this process.
#include "MessageTestSupport.h"

#include "platform/ipc.h"

#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace plat;
using msgtest::PumpUntil;
using msgtest::TestWindow;
using msgtest::WindowThread;

namespace {

// Drives window messaging inside one process with real threads, real timers and windows whose
// handlers are lambdas over the test's locals. Posts, sends and ticks for a window run on the
// thread that created it, so tests whose main-thread window expects them have to pump, with
// PumpUntil or SleepWithMessages, before checking a result. WindowThread supplies a window served
// by a second thread, for sends that must cross threads. The fixture holds nothing; what tests
// share is process-wide, such as the window list and the registered message numbers.
class WindowTest : public ::testing::Test {
protected:
};

TEST_F(WindowTest, PostsArriveInOrderOnTheOwnerThread)
{
    // Needs no lock: the handler fills it on this thread, inside the pump that also reads its
    // size.
    std::vector<WPARAM> got;
    bool onOwner = true;
    auto owner = QThread::currentThread();
    TestWindow window([&](UINT, WPARAM wParam, LPARAM) {
        // Once false it stays false, so a single delivery on a wrong thread is still seen after
        // all 2000 messages.
        onOwner = onOwner && QThread::currentThread() == owner;
        got.push_back(wParam);
        return 0;
    });
    ASSERT_TRUE(window.Create("TestWindow", "order"));
    constexpr int count = 2000;
    Thread poster([&] {
        for (int i = 0; i < count; ++i)
            PostMessage(window.m_hWnd, WM_USER, i);
    });
    poster.Start();
    ASSERT_TRUE(PumpUntil([&] { return got.size() == count; }));
    poster.Join();
    EXPECT_TRUE(onOwner);
    // ASSERT stops at the first number out of place, since one lost or swapped post would shift
    // those after it.
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(got[i], static_cast<WPARAM>(i));
}

TEST_F(WindowTest, SendsBetweenThreadsThatSendBackGetAnswers)
{
    WindowThread worker;
    TestWindow main([](UINT, WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); });
    ASSERT_TRUE(main.Create("TestWindow", "main"));
    // The worker answers by sending to the main window first: the main thread serves that send
    // while it waits for its own.
    worker.window.SetProc([&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_USER + 1)
            return SendMessage(main.m_hWnd, WM_USER, wParam) + 1;
        return static_cast<LRESULT>(wParam + 100);
    });
    // 21 goes to the worker, which sends it on to the main window; that answers 42, and the worker
    // adds 1.
    EXPECT_EQ(SendMessage(worker.window.m_hWnd, WM_USER + 1, 21), 43);

    // Both threads send to each other at the same moment.
    std::atomic<LRESULT> workerGot{0};
    Thread crossing([&] { workerGot = SendMessage(main.m_hWnd, WM_USER, 5); });
    crossing.Start();
    EXPECT_EQ(SendMessage(worker.window.m_hWnd, WM_USER, 1), 101);
    // The crossing send may still be unserved when the main thread's own send returns. Its handler
    // runs on this thread, so the pump has to come before the join.
    ASSERT_TRUE(PumpUntil([&] { return workerGot == 10; }));
    crossing.Join();
}

TEST_F(WindowTest, SendReportsTimeOutBlockAndGoneWindowsApart)
{
    WindowThread worker;
    // Both are manual-reset and start unset, so a signal given before the other thread begins to
    // wait is not lost.
    Event entered{true, false}, release{true, false};
    worker.window.SetProc([&](UINT message, WPARAM, LPARAM) {
        if (message == WM_USER + 2) {
            entered.SetEvent();
            // The limit lets the worker go on even if the test stops before setting release.
            WaitForSingleObject(release, 5000);
        }
        return LRESULT{7};
    });
    LRESULT result = -1;
    EXPECT_EQ(SendMessageTimeout(worker.window.m_hWnd, WM_USER, 0, 0, SMTO_BLOCK, 1000, &result),
              SendResult::ok);
    EXPECT_EQ(result, 7);

    PostMessage(worker.window.m_hWnd, WM_USER + 2);
    // The post returns without waiting for the handler. Only after this wait is the worker surely
    // busy; otherwise the next send could be answered with 7 instead of timing out.
    WaitForSingleObject(entered, INFINITE);
    int64_t start = RealMilliseconds();
    EXPECT_EQ(SendMessageTimeout(worker.window.m_hWnd, WM_USER, 0, 0, SMTO_BLOCK, 150, &result),
              SendResult::timedOut);
    EXPECT_GE(RealMilliseconds() - start, 150);
    // The earlier send left 7 here, so 0 shows that a time-out overwrites the result.
    EXPECT_EQ(result, 0);
    release.SetEvent();

    // A window destroyed, a handle never given and a window whose thread ended.
    TestWindow gone;
    gone.Create("TestWindow", "gone");
    // Copied first, because the checks below need the old number after the window is destroyed.
    HWND goneHandle = gone.m_hWnd;
    gone.DestroyWindow();
    EXPECT_EQ(SendMessageTimeout(goneHandle, WM_USER, 0, 0, SMTO_NORMAL, 100, &result), SendResult::invalidWindow);
    EXPECT_EQ(SendMessageTimeout(0, WM_USER, 0, 0, SMTO_NORMAL, 100, &result), SendResult::invalidWindow);
    EXPECT_FALSE(PostMessage(goneHandle, WM_USER));
    EXPECT_FALSE(IsWindow(goneHandle));

    TestWindow orphan;
    HWND orphanHandle = 0;
    // The object lives on this thread's stack, but the window belongs to the thread that creates
    // it and goes when that thread ends, which also sets m_hWnd back to 0.
    Thread ended([&] { orphan.Create("TestWindow", "orphan"), orphanHandle = orphan.m_hWnd; });
    ended.Start();
    ended.Join();
    EXPECT_EQ(SendMessageTimeout(orphanHandle, WM_USER, 0, 0, SMTO_NORMAL, 1000, &result),
              SendResult::invalidWindow);
    EXPECT_FALSE(IsWindow(orphanHandle));
    EXPECT_EQ(FindWindow(nullptr, "orphan"), 0u);
    EXPECT_EQ(orphan.m_hWnd, 0u);
}

TEST_F(WindowTest, TimersTickAtTheScaledPeriodUntilKilled)
{
    TestWindow window;
    ASSERT_TRUE(window.Create("TestWindow", "timer"));
    const UINT period = 40;
    int64_t start = RealMilliseconds();
    EXPECT_EQ(window.SetTimer(3, period), 3u);
    ASSERT_TRUE(PumpUntil([&] { return window.ticks >= 5; }));
    int64_t elapsed = RealMilliseconds() - start;
    // Where ScaledPeriod leaves 40 as it is, five ticks must take at least 195 ms and less than
    // 700 ms.
    EXPECT_GE(elapsed, 5 * ScaledPeriod(period) - 5);
    EXPECT_LT(elapsed, 5 * ScaledPeriod(period) + 500);
    EXPECT_TRUE(window.KillTimer(3));

    // A period below 10 ms ticks every 10 ms.
    window.ticks = 0;
    start = RealMilliseconds();
    window.SetTimer(5, 1);
    ASSERT_TRUE(PumpUntil([&] { return window.ticks >= 5; }));
    // With an unscaled clock this asks for at least 45 ms; a timer really ticking every 1 ms would
    // be done in about 5.
    EXPECT_GE(RealMilliseconds() - start, 5 * ScaledPeriod(10) - 5);
    EXPECT_TRUE(window.KillTimer(5));
    int ticks = window.ticks;
    // Keeps delivering for 160 ms, four periods of the first timer, so a timer that outlived
    // KillTimer would raise the count. A plain sleep would deliver nothing and prove nothing.
    SleepWithMessages(static_cast<UINT>(4 * period));
    EXPECT_EQ(window.ticks, ticks);

    // A timer set from another thread ticks on the owner; destroying the window ends it.
    Thread setter([&] { SetTimer(window.m_hWnd, 4, period); });
    setter.Start();
    // The setting thread is over before a tick is awaited, so the timer cannot depend on it.
    setter.Join();
    ASSERT_TRUE(PumpUntil([&] { return window.ticks > ticks; }));
    window.DestroyWindow();
    ticks = window.ticks;
    SleepWithMessages(static_cast<UINT>(4 * period));
    EXPECT_EQ(window.ticks, ticks);
}

TEST_F(WindowTest, RegisteredMessagesAreStableDistinctAndInRange)
{
    UINT find = RegisterWindowMessage("Hollcarn_FIND2");
    // Names differing only in the case of Latin letters share one number.
    EXPECT_EQ(RegisterWindowMessage("hollcarn_find2"), find);
    std::set<UINT> numbers;
    // Enough names that several share a hash: each must still get its own number.
    for (int i = 0; i < 1000; ++i) {
        UINT number = RegisterWindowMessage("name" + std::to_string(i));
        EXPECT_GE(number, 0xC000u);
        EXPECT_LE(number, 0xFFFFu);
        numbers.insert(number);
    }
    // The set drops duplicates, so 1000 entries mean that no two names got the same number.
    EXPECT_EQ(numbers.size(), 1000u);
    EXPECT_FALSE(numbers.count(find));
}

TEST_F(WindowTest, WindowListFindsTopLevelAndNamedChildWindows)
{
    TestWindow frame, control, other;
    ASSERT_TRUE(frame.Create("HollcarnFrame", "Хост"));
    ASSERT_TRUE(control.Create("Control", "ZemilHF Control Window", frame.m_hWnd));
    ASSERT_TRUE(other.Create("Control", "Other", frame.m_hWnd));
    EXPECT_EQ(FindWindow("hollcarnframe", nullptr), frame.m_hWnd);
    EXPECT_EQ(FindWindow(nullptr, "Хост"), frame.m_hWnd);
    EXPECT_EQ(FindWindow(nullptr, "ZemilHF Control Window"), 0u);  // not top-level
    EXPECT_EQ(FindWindowEx(frame.m_hWnd, 0, nullptr, "ZemilHF Control Window"), control.m_hWnd);
    EXPECT_EQ(FindWindowEx(frame.m_hWnd, 0, "Control", nullptr), control.m_hWnd);
    // The second argument is the child to search after: control leads to other, and other, the
    // last one, leads to 0.
    EXPECT_EQ(FindWindowEx(frame.m_hWnd, control.m_hWnd, "Control", nullptr), other.m_hWnd);
    EXPECT_EQ(FindWindowEx(frame.m_hWnd, other.m_hWnd, "Control", nullptr), 0u);
    EXPECT_EQ(control.GetParent(), frame.m_hWnd);

    frame.SetWindowText("Хост 2");
    EXPECT_EQ(FindWindow(nullptr, "Хост 2"), frame.m_hWnd);
    std::vector<HWND> top;
    // The vector travels as the LPARAM; the comma expression returns 1 after the push, which keeps
    // the enumeration going.
    EnumWindows([](HWND hwnd, LPARAM list) { return reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd), 1; },
                reinterpret_cast<LPARAM>(&top));
    EXPECT_NE(std::find(top.begin(), top.end(), frame.m_hWnd), top.end());
    EXPECT_EQ(std::find(top.begin(), top.end(), control.m_hWnd), top.end());
    HWND frameHandle = frame.m_hWnd;
    frame.DestroyWindow();
    EXPECT_EQ(FindWindow(nullptr, "Хост 2"), 0u);
    EXPECT_FALSE(IsWindow(frameHandle));
    DWORD pid = 0;
    GetWindowThreadProcessId(control.m_hWnd, &pid);
    EXPECT_EQ(pid, static_cast<DWORD>(getpid()));
}

TEST_F(WindowTest, ShowAndForegroundActOnTheAttachedWidget)
{
    TestWindow window;
    ASSERT_TRUE(window.Create("TestWindow", "widget"));
    EXPECT_FALSE(ShowWindow(window.m_hWnd, SW_RESTORE));  // no widget yet
    QWidget widget;
    window.AttachWidget(&widget);
    widget.showMinimized();
    // The widget was minimized through Qt and not through ShowWindow, so IsIconic has to reflect
    // the widget's own state.
    EXPECT_TRUE(IsIconic(window.m_hWnd));
    EXPECT_TRUE(ShowWindow(window.m_hWnd, SW_RESTORE));
    EXPECT_FALSE(IsIconic(window.m_hWnd));
    EXPECT_TRUE(SetForegroundWindow(window.m_hWnd));
}

}  // namespace
