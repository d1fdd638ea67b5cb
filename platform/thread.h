// Threads and waiting: threads with priorities (best effort), manual- and auto-reset events,
// waits with time-outs in system time (the scaled clock), and sleeps that keep serving
// messages so that the windows of the waiting thread stay alive.
#pragma once

#include "platform/window.h"

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>

class QThread;

namespace plat {

constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;

class Event {
public:
    explicit Event(bool manualReset = false, bool initialState = false);
    void SetEvent();
    void ResetEvent();
    // Takes the signal (an auto-reset event is cleared by the one waiter that gets it).
    bool TryTake();
    bool IsSignaled() const { return m_signaled; }

private:
    const bool m_manualReset;
    std::atomic<bool> m_signaled;
};

// A thread with a Qt event loop of its own available (RunMessageLoop, timers, windows).
class Thread {
public:
    explicit Thread(std::function<void()> body, int priority = THREAD_PRIORITY_NORMAL);
    ~Thread();  // waits for the body to end
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    void Start();
    // Waits for the end of the body (timeoutMs of system time); true when it ended.
    bool Join(UINT timeoutMs = INFINITE);
    int GetThreadPriority() const { return m_priority; }
    // Set when the body has returned.
    Event& Finished() { return m_finished; }

private:
    void ApplyPriority();

    std::function<void()> m_body;
    std::atomic<int> m_priority;
    std::atomic<int> m_tid{0};
    Event m_finished{true, false};
    QThread* m_thread = nullptr;
};

// Waits in system milliseconds; WAIT_OBJECT_0 + index of the event taken, or WAIT_TIMEOUT.
DWORD WaitForSingleObject(Event& event, UINT timeoutMs);
DWORD WaitForMultipleObjects(std::initializer_list<Event*> events, bool waitAll, UINT timeoutMs);
// As WaitForSingleObject, serving sends to this thread's windows meanwhile.
DWORD MsgWaitForSingleObject(Event& event, UINT timeoutMs);

// Sleeps in system milliseconds without serving anything.
void Sleep(UINT ms);
// Sleeps in system milliseconds while the thread's event loop runs: posted messages, sends,
// timers and the GUI are served.
void SleepWithMessages(UINT ms);

}  // namespace plat
