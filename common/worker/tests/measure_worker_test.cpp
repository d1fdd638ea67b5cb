// The measuring worker's stop handshake: a stop while the body sends to a window of the stopping
// thread returns, a stop ends the body's wait at once, a stop with no body is 1, and a worker
// runs again after a stop with its flag cleared; the control window is found under the host's.
#include "MeasureWorker.h"

#include "HostInterface.h"
#include "platform/ipc.h"

#include <gtest/gtest.h>

#include <atomic>

namespace measure_worker_test {

constexpr plat::UINT WM_SET_VALUE = plat::WM_USER + 7;

// A window of the GUI thread that counts what the worker sends it.
class CountingWindow : public plat::Window {
public:
    explicit CountingWindow(const char* name, plat::HWND parent = 0) { Create("CountingWindow", name, parent); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message != WM_SET_VALUE)
            return plat::Window::WindowProc(message, wParam, lParam);
        ++m_nReceived;
        return plat::LRESULT(wParam) + 1;
    }
    std::atomic<int> m_nReceived{0};
};

TEST(MeasureWorker, StopServesTheSendsOfABodyThatSetsAControl)
{
    CountingWindow control("control");
    CMeasureWorker worker(CONTROL_WINDOW_NAME);
    EXPECT_EQ(worker.Stop(), 1);
    std::atomic<bool> started{false};
    ASSERT_TRUE(worker.Start([&] {
        while (!worker.StopRequested()) {
            plat::SendMessage(control.GetSafeHwnd(), WM_SET_VALUE, 0, 0);
            started = true;
        }
    }));
    while (!started)
        plat::SleepWithMessages(1);
    EXPECT_EQ(worker.Stop(), 0);
    EXPECT_FALSE(worker.IsStarted());
    EXPECT_FALSE(worker.StopRequested());
    EXPECT_GT(control.m_nReceived, 0);
}

TEST(MeasureWorker, StopEndsTheBodysWaitAndTheWorkerRunsAgain)
{
    CMeasureWorker worker(CONTROL_WINDOW_NAME);
    for (int run = 0; run < 2; ++run) {
        std::atomic<int> waited{-1};
        std::atomic<bool> flagAtStart{true};
        std::atomic<bool> started{false};
        ASSERT_TRUE(worker.Start([&] {
            flagAtStart = worker.StopRequested();
            started = true;
            waited = worker.Wait(600000) ? 1 : 0;
        }));
        while (!started)
            plat::SleepWithMessages(1);
        EXPECT_EQ(worker.Stop(), 0);
        EXPECT_FALSE(flagAtStart) << run;
        EXPECT_EQ(waited, 0) << run;
    }
}

TEST(MeasureWorker, ControlWindowIsTheHostsChildByName)
{
    CountingWindow host("host");
    CMeasureWorker worker(CONTROL_WINDOW_NAME);
    EXPECT_EQ(worker.SendToControlWindow(host.GetSafeHwnd(), WM_SET_VALUE, 4, 0), 0);
    EXPECT_EQ(worker.SendToControlWindow(0, WM_SET_VALUE, 4, 0), 0);
    CountingWindow control(CONTROL_WINDOW_NAME, host.GetSafeHwnd());
    EXPECT_EQ(worker.SendToControlWindow(host.GetSafeHwnd(), WM_SET_VALUE, 4, 0), 5);
    EXPECT_EQ(control.m_nReceived, 1);
}

}  // namespace measure_worker_test
