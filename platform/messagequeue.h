// The message queue of one thread (internal to the platform layer): sends waiting for the
// thread, its posted messages and its timers, delivered on the thread's Qt event loop; the
// sockets the thread reads itself; and the wait of a sending thread, which goes on serving
// sends addressed to its own windows.
#pragma once

#include "platform/window.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <poll.h>

class QEventLoop;
class QSocketNotifier;

namespace plat {

class QueueNotifier;

// A send waiting for its target's thread; `done` runs on that thread once it was handled
// (or found invalid) and hands the answer back to whoever waits for it.
struct SendRequest {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    int64_t queued = 0;
    std::function<void(SendResult, LRESULT)> done;
    // A platform call carried to the thread (a message box), run instead of a window's procedure.
    std::function<LRESULT()> call = {};
};

// The answer a waiting thread looks for; filled under the waiter's queue lock.
struct SendReply {
    bool done = false;
    SendResult status = SendResult::timedOut;
    LRESULT result = 0;
};

// A socket a wait watches beside its queue: the events it waits for (asked before each poll)
// and what is done when some came, on the waiting thread.
struct WaitedSocket {
    int fd;
    std::function<short()> events;
    std::function<void(short revents)> ready;
};

class MessageQueue : public std::enable_shared_from_this<MessageQueue> {
public:
    // This thread's queue, made on first use.
    static std::shared_ptr<MessageQueue> Current();
    // Ends the calling thread's queue, if it has one: its windows are withdrawn at once.
    static void EndCurrent();

    MessageQueue();
    ~MessageQueue();

    // Any thread. False when the queue's thread has ended.
    bool Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool Send(std::shared_ptr<SendRequest> request);
    // Hands an answer to a thread waiting on this queue.
    void Complete(SendReply& reply, SendResult status, LRESULT result);

    // Own thread: waits until ready() (checked under the queue lock) or the real-time deadline
    // (-1 for none), handling sends to this thread's windows meanwhile when `serve`, and what
    // comes on the socket when one is given.
    bool WaitFor(const std::function<bool()>& ready, int64_t deadline, bool serve,
                 const WaitedSocket* socket = nullptr);
    // Any thread: wakes a WaitFor to look at ready() again.
    void Wake();

    // Any thread: the owner has not served its queue for the hung threshold.
    bool IsHung() const;
    // Any thread: the owner sleeps in its event loop at this moment.
    bool WaitsInLoop() const { return m_waitsInLoop; }

    // Own thread: a socket the thread reads itself, woken by it in its event loop and in its
    // serving waits; `ready` runs on the thread when the socket has something, and ends the
    // watch by returning false. The id ends it too.
    int WatchSocket(int fd, std::function<bool()> ready);
    void UnwatchSocket(int id);
    // Any thread: the call runs on the owner's event loop; false (the call dropped at once)
    // when the thread has ended.
    bool OnOwnerThread(std::function<void()> call);

    // Timers of this queue's windows; any thread (a foreign call is carried out on the owner).
    void SetTimer(HWND hwnd, UINT_PTR id, UINT elapse);
    void KillTimer(HWND hwnd, UINT_PTR id);
    void KillTimers(HWND hwnd);

    // Own thread.
    int RunLoop();
    void Quit(int exitCode);
    uint32_t ThreadId() const { return m_threadId; }

    // Own thread, when it ends: senders still waiting get invalidWindow.
    void End();

    // Called by the notifier on the owner thread.
    void DeliverPending();
    void TimerTick(int qtTimerId);

private:
    struct Posted {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        int64_t queued;
    };
    struct SocketWatch {
        int id;
        int fd;
        std::function<bool()> ready;
        QSocketNotifier* notifier;
    };
    struct TimerKey {
        HWND hwnd;
        UINT_PTR id;
        auto operator<=>(const TimerKey&) const = default;
    };

    void WakeLocked();
    // Under m_mutex: wakes the thread where it polls a socket.
    void WakePoller();
    // Under `lock`, released while it polls: one poll of the socket and the queue's wake.
    // `socket` may be null; the watched sockets are polled too when `serve`.
    void PollOnce(const WaitedSocket* socket, bool serve, std::unique_lock<std::mutex>& lock, int64_t timeoutMs);
    void ReadWatched(int id, bool fromLoop);
    std::vector<SocketWatch>::iterator FindWatch(int id);
    void Handle(SendRequest& request);
    void Deliver(const Posted& posted);
    void StartTimer(HWND hwnd, UINT_PTR id, UINT elapse);
    void StopTimer(HWND hwnd, UINT_PTR id);
    void WatchEventDispatcher();
    friend class QueueScope;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<SendRequest>> m_sends;
    std::deque<Posted> m_posted;
    bool m_wakePending = false;
    bool m_ended = false;
    int m_pollWake = -1;  // an event descriptor, made for the first wait on a socket
    int m_polling = 0;    // waits of the own thread in a poll now
    uint32_t m_threadId;
    QueueNotifier* m_notifier;
    bool m_watching = false;
    // Responsiveness for the hung test: idle in the event loop or in a serving wait, or the
    // last time the thread was seen taking work.
    std::atomic<bool> m_idle{true};
    std::atomic<int64_t> m_lastAwake;
    std::atomic<bool> m_waitsInLoop{false};
    // Own thread only.
    std::map<TimerKey, int> m_timers;
    std::map<int, TimerKey> m_timerKeys;
    std::vector<QEventLoop*> m_loops;
    std::vector<SocketWatch> m_watches;
    std::vector<pollfd> m_pollFds;
    std::vector<int> m_polledWatches;
    int m_lastWatchId = 0;
    // What a watched socket's read queues for this thread is delivered right after it, with no
    // wake of its own.
    bool m_deliverInline = false;
    int m_quitCode = 0;
    bool m_quitPending = false;
};

// Marks the thread busy with one message while it lives.
class QueueScope {
public:
    QueueScope(MessageQueue& queue, bool idle);
    ~QueueScope();

private:
    MessageQueue& m_queue;
    bool m_wasIdle;
};

}  // namespace plat
