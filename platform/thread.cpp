// Threads on QThread, events on one process-wide condition, and the waits and sleeps.
#include "platform/thread.h"

#include "platform/clock.h"
#include "platform/messagequeue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace plat {

namespace {

// Every event shares one condition: waits are few and short-lived in this system.
std::mutex g_eventMutex;
std::condition_variable g_eventChanged;
// Queues of threads in MsgWaitForSingleObject, woken when any event is set.
std::mutex g_msgWaitersMutex;
std::set<MessageQueue*> g_msgWaiters;

// A slice of a wait, so that a wait follows a clock that does not follow real time (a manual
// clock moves by hand).
constexpr int64_t kSliceMs = 20;

// Real milliseconds to wait before looking at the clock again: all that remains on a clock that
// follows real time, a slice on another.
int64_t SliceMs(int64_t remainingSystemMs)
{
    const int64_t span = SystemClock().RealSpan(remainingSystemMs);
    if (span >= 0)
        return std::max<int64_t>(span, 1);
    auto real = static_cast<int64_t>(std::ceil(remainingSystemMs * TimeScale()));
    return std::clamp<int64_t>(real, 1, kSliceMs);
}

// Waits until ready() (checked under g_eventMutex) or timeoutMs of system time have passed.
template <typename Ready>
bool WaitEvents(Ready ready, UINT timeoutMs)
{
    int64_t start = SystemClock().Now();
    std::unique_lock lock(g_eventMutex);
    for (;;) {
        if (ready())
            return true;
        if (timeoutMs == INFINITE) {
            g_eventChanged.wait(lock);
            continue;
        }
        int64_t remaining = timeoutMs - (SystemClock().Now() - start);
        if (remaining <= 0)
            return false;
        g_eventChanged.wait_for(lock, std::chrono::milliseconds(SliceMs(remaining)));
    }
}

int NiceOf(int priority)
{
    if (priority <= THREAD_PRIORITY_IDLE)
        return 19;
    if (priority >= THREAD_PRIORITY_TIME_CRITICAL)
        return -20;
    return std::clamp(priority, -2, 2) * -5;
}

}  // namespace

Event::Event(bool manualReset, bool initialState) : m_manualReset(manualReset), m_signaled(initialState) {}

void Event::SetEvent()
{
    {
        std::lock_guard lock(g_eventMutex);
        m_signaled = true;
    }
    g_eventChanged.notify_all();
    std::lock_guard lock(g_msgWaitersMutex);
    for (MessageQueue* queue : g_msgWaiters)
        queue->Wake();
}

void Event::ResetEvent() { m_signaled = false; }

bool Event::TryTake()
{
    if (m_manualReset)
        return m_signaled;
    bool expected = true;
    return m_signaled.compare_exchange_strong(expected, false);
}

Thread::Thread(std::function<void()> body, int priority) : m_body(std::move(body)), m_priority(priority) {}

Thread::~Thread()
{
    Join();
    delete m_thread;
}

void Thread::Start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        m_tid = static_cast<int>(gettid());
        ApplyPriority();
        m_body();
        // The thread's windows go with it before anyone waiting on its end is released.
        MessageQueue::EndCurrent();
        m_finished.SetEvent();
    });
    m_thread->start();
}

bool Thread::Join(UINT timeoutMs)
{
    if (!m_thread)
        return true;
    if (WaitForSingleObject(m_finished, timeoutMs) != WAIT_OBJECT_0)
        return false;
    m_thread->wait();
    return true;
}

void Thread::ApplyPriority()
{
    // Raising a priority needs a privilege the user may not have: best effort.
    setpriority(PRIO_PROCESS, m_tid, NiceOf(m_priority));
}

DWORD WaitForSingleObject(Event& event, UINT timeoutMs)
{
    return WaitEvents([&] { return event.TryTake(); }, timeoutMs) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

DWORD WaitForMultipleObjects(std::initializer_list<Event*> events, bool waitAll, UINT timeoutMs)
{
    DWORD taken = WAIT_TIMEOUT;
    auto ready = [&] {
        if (!waitAll) {
            for (size_t i = 0; i < events.size(); ++i)
                if (events.begin()[i]->TryTake())
                    return taken = WAIT_OBJECT_0 + static_cast<DWORD>(i), true;
            return false;
        }
        // All at once: look without taking, then take each (the lock keeps others out).
        for (Event* event : events)
            if (!event->IsSignaled())
                return false;
        for (Event* event : events)
            event->TryTake();
        return taken = WAIT_OBJECT_0, true;
    };
    return WaitEvents(ready, timeoutMs) ? taken : WAIT_TIMEOUT;
}

DWORD MsgWaitForSingleObject(Event& event, UINT timeoutMs)
{
    auto queue = MessageQueue::Current();
    {
        std::lock_guard lock(g_msgWaitersMutex);
        g_msgWaiters.insert(queue.get());
    }
    int64_t start = SystemClock().Now();
    bool taken = false;
    for (;;) {
        int64_t remaining = timeoutMs == INFINITE ? kSliceMs : timeoutMs - (SystemClock().Now() - start);
        if (remaining <= 0)
            break;
        int64_t deadline = timeoutMs == INFINITE ? -1 : RealMilliseconds() + SliceMs(remaining);
        if ((taken = queue->WaitFor([&] { return event.TryTake(); }, deadline, true)))
            break;
    }
    std::lock_guard lock(g_msgWaitersMutex);
    g_msgWaiters.erase(queue.get());
    return taken ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

void Sleep(UINT ms) { SystemClock().Sleep(ms); }

void SleepWithMessages(UINT ms)
{
    if (!QCoreApplication::instance()) {
        MessageQueue::Current()->WaitFor([] { return false; }, RealMilliseconds() + ScaledPeriod(ms), true);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ScaledPeriod(ms)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace plat
