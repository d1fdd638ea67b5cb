// What the message tests share: a window whose procedure a test supplies, and pumping until a
// condition holds.
#pragma once

#include "EventWait.h"
#include "platform/clock.h"
#include "platform/thread.h"
#include "platform/window.h"

#include <QApplication>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace msgtest {

class TestWindow : public plat::Window {
public:
    using Proc = std::function<plat::LRESULT(plat::UINT, plat::WPARAM, plat::LPARAM)>;
    TestWindow() = default;
    explicit TestWindow(Proc proc) : m_proc(std::move(proc)) {}
    void SetProc(Proc proc) { m_proc = std::move(proc); }

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if ((message >= plat::WM_USER || message == plat::WM_COPYDATA) && m_proc)
            return m_proc(message, wParam, lParam);
        return DefWindowProc(message, wParam, lParam);
    }
    void OnTimer(plat::UINT_PTR id) override { ++ticks; }

    std::atomic<int> ticks{0};

private:
    Proc m_proc;
};

// A thread owning one window and running its message loop until the window gets WM_QUIT.
struct WindowThread {
    TestWindow window;
    plat::Event created{true, false};
    plat::Thread thread{[this] {
        window.Create("TestThreadWindow", "worker");
        created.SetEvent();
        plat::RunMessageLoop();
        window.DestroyWindow();
    }};
    explicit WindowThread(TestWindow::Proc proc = {}) : window(std::move(proc))
    {
        thread.Start();
        plat::WaitForSingleObject(created, plat::INFINITE);
    }
    ~WindowThread()
    {
        plat::PostMessage(window.m_hWnd, plat::WM_QUIT);
        thread.Join();
    }
};

// Serves this thread's messages until done() or the real-time limit; false on the limit.
inline bool PumpUntil(const std::function<bool()>& done, int64_t limitMs = 10000)
{
    return ServeEventsUntil(done, limitMs);
}

}  // namespace msgtest
