// A measuring body on a thread of its own, below normal priority, and its stop handshake: the
// stop flag the body tests between its steps, a wake event that ends every wait of the body at
// once, and a stop that waits for the body's end while serving the sends of other threads
// (a body that updates a window sends to the waiting thread) under the wait cursor. The body
// drives the instrument through the host's control window, a child of the host's window found
// by the name the owner gives.
#pragma once

#include "platform/thread.h"
#include "platform/window.h"

#include <atomic>
#include <functional>
#include <memory>

class CMeasureWorker {
public:
    explicit CMeasureWorker(const char* controlWindowName) : m_szControlWindowName(controlWindowName) {}
    ~CMeasureWorker();  // stops
    CMeasureWorker(const CMeasureWorker&) = delete;
    CMeasureWorker& operator=(const CMeasureWorker&) = delete;

    // Runs the body on a new thread (a running one is stopped first), the flag cleared; false
    // when the thread cannot start.
    bool Start(std::function<void()> body);
    // 1 when no body ran; else 0 once the body has ended.
    int Stop();
    bool IsStarted() const { return m_thread != nullptr; }
    bool StopRequested() const { return m_bStopRequest; }
    // The body's wait of `ms` milliseconds of system time; false when a stop ended it early.
    bool Wait(int ms);

    // To the control window under the host's window; its answer, and 0 when the host has none
    // (then nothing is sent).
    plat::LRESULT SendToControlWindow(plat::HWND host, plat::UINT message, plat::WPARAM wParam,
                                      plat::LPARAM lParam) const;

private:
    const char* m_szControlWindowName;
    std::unique_ptr<plat::Thread> m_thread;
    std::atomic<bool> m_bStopRequest{false};
    plat::Event m_wake{true, false};
    mutable std::atomic<plat::HWND> m_hControl{0};  // the control window, once found
};
