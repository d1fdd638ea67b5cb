// One thread's message queue: delivery on its Qt event loop, the serving wait, timers and the
// hung test.
#include "platform/messagequeue.h"

#include "platform/clock.h"
#include "platform/windowtable.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <algorithm>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace plat {

namespace {

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// A thread that has not taken work for this long (system time) counts as hung.
constexpr int64_t kHungAfterMs = 5000;

uint32_t CurrentThreadId()
{
    static thread_local const uint32_t id = static_cast<uint32_t>(gettid());
    return id;
}

// Ends the queue with its thread, so that senders waiting on it are released.
struct QueueHolder {
    std::shared_ptr<MessageQueue> queue;
    ~QueueHolder()
    {
        // Other threads may still hold the shared pointer, so the queue is ended here rather than
        // left to its destructor.
        if (queue)
            queue->End();
    }
};

}  // namespace

// The QObject through which a queue lives on its thread's Qt event loop.
class QueueNotifier : public QObject {
public:
    explicit QueueNotifier(MessageQueue& queue) : m_queue(queue) {}

    bool event(QEvent* event) override
    {
        if (event->type() != kWakeEvent)
            return QObject::event(event);
        m_queue.DeliverPending();
        return true;
    }

protected:
    void timerEvent(QTimerEvent* event) override { m_queue.TimerTick(event->timerId()); }

private:
    MessageQueue& m_queue;
};

namespace {

QueueHolder& CurrentHolder()
{
    static thread_local QueueHolder holder;
    return holder;
}

}  // namespace

// The first call on a thread makes its queue. After EndCurrent the holder keeps the ended queue,
// so later calls get one that refuses posts and sends.
std::shared_ptr<MessageQueue> MessageQueue::Current()
{
    QueueHolder& holder = CurrentHolder();
    if (!holder.queue)
        holder.queue = std::make_shared<MessageQueue>();
    return holder.queue;
}

void MessageQueue::EndCurrent()
{
    if (QueueHolder& holder = CurrentHolder(); holder.queue)
        holder.queue->End();
}

// Must run on the thread the queue serves: both the stored thread id and the notifier's Qt thread
// are taken from the caller.
MessageQueue::MessageQueue()
    : m_threadId(CurrentThreadId()), m_notifier(new QueueNotifier(*this)),
      m_lastAwake(RealMilliseconds())
{
    WatchEventDispatcher();
}

MessageQueue::~MessageQueue()
{
    End();
    if (m_pollWake >= 0)
        close(m_pollWake);
}

bool MessageQueue::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::lock_guard lock(m_mutex);
    if (m_ended)
        return false;
    m_posted.push_back({hwnd, message, wParam, lParam, RealMilliseconds()});
    WakeLocked();
    return true;
}

// On false the request was not kept and its done is not called from here, so the caller has to
// settle it.
bool MessageQueue::Send(std::shared_ptr<SendRequest> request)
{
    std::lock_guard lock(m_mutex);
    if (m_ended)
        return false;
    request->queued = RealMilliseconds();
    m_sends.push_back(std::move(request));
    WakeLocked();
    return true;
}

// Called on the queue of the waiting thread. The answer is written under the mutex that WaitFor
// holds while it calls ready, so the waiter sees all of it or none, and no wake falls between its
// test and its sleep.
void MessageQueue::Complete(SendReply& reply, SendResult status, LRESULT result)
{
    std::lock_guard lock(m_mutex);
    reply.done = true;
    reply.status = status;
    reply.result = result;
    m_wake.notify_all();
    WakePoller();
}

void MessageQueue::Wake()
{
    std::lock_guard lock(m_mutex);
    m_wake.notify_all();
    WakePoller();
}

// The own thread, when it completes an answer while it reads its socket, looks at it next.
void MessageQueue::WakePoller()
{
    if (m_polling == 0 || m_threadId == CurrentThreadId())
        return;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(m_pollWake, &one, sizeof one);
}

// The caller holds m_mutex. It reaches a thread in any state: the condition variable for a plain
// wait, the eventfd for a poll, a Qt event for the event loop.
void MessageQueue::WakeLocked()
{
    m_wake.notify_all();
    WakePoller();
    // ReadWatched is running on this thread and calls DeliverPending right after, so an event
    // would be superfluous.
    if (m_deliverInline && m_threadId == CurrentThreadId())
        return;
    // One wake event at a time is enough, since DeliverPending takes everything queued by then; it
    // clears the flag when it starts.
    if (!m_wakePending && m_notifier) {
        m_wakePending = true;
        QCoreApplication::postEvent(m_notifier, new QEvent(kWakeEvent));
    }
}

// The deadline is in RealMilliseconds, negative for none. ready runs with m_mutex held, so it must
// not call Post, Send or Wake on this queue, which lock it again. Posted messages stay queued for
// the event loop. A serving wait counts as idle, one that does not serve as busy, so a long one
// can make the thread look hung.
bool MessageQueue::WaitFor(const std::function<bool()>& ready, int64_t deadline, bool serve,
                           const WaitedSocket* socket)
{
    QueueScope scope(*this, serve);
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The order matters: an answer that is there wins over an expired deadline, and queued
        // sends are handled before the deadline is looked at.
        if (ready())
            return true;
        if (serve && !m_sends.empty()) {
            auto request = std::move(m_sends.front());
            m_sends.pop_front();
            // Handled without the lock, because the window's code may post or send to this same
            // queue.
            lock.unlock();
            Handle(*request);
            lock.lock();
            continue;
        }
        const int64_t left = deadline < 0 ? -1 : deadline - RealMilliseconds();
        if (deadline >= 0 && left <= 0)
            return false;
        // A condition variable cannot watch a descriptor, so as soon as a socket matters the wait
        // becomes a poll.
        if (socket || (serve && !m_watches.empty()))
            PollOnce(socket, serve, lock, left);
        else if (left < 0)
            m_wake.wait(lock);
        else
            m_wake.wait_for(lock, std::chrono::milliseconds(left));
    }
}

// Enters and returns with the lock held but releases it in between. It returns after one poll,
// whatever woke it; WaitFor then tests its conditions again.
void MessageQueue::PollOnce(const WaitedSocket* socket, bool serve, std::unique_lock<std::mutex>& lock,
                            int64_t timeoutMs)
{
    if (m_pollWake < 0)
        m_pollWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Raised before the lock is released, so a wake from another thread from then on writes to the
    // eventfd, which keeps its count until the poll looks: none is lost.
    ++m_polling;
    lock.unlock();
    // Without its own wake the poll looks at the queue every 10 ms.
    if (m_pollWake < 0 && (timeoutMs < 0 || timeoutMs > 10))
        timeoutMs = 10;
    // Kept for the next wait: no allocation a wait (nothing in a poll's handling waits again).
    std::vector<pollfd>& fds = m_pollFds;
    std::vector<int>& watched = m_polledWatches;
    // Slot 0 is always the eventfd; when it is -1 poll ignores the entry, and the positions of the
    // others stay the same.
    fds.assign({{m_pollWake, POLLIN, 0}});
    if (socket)
        fds.push_back({socket->fd, socket->events(), 0});
    watched.clear();
    if (serve)
        for (const SocketWatch& watch : m_watches) {
            fds.push_back({watch.fd, POLLIN, 0});
            watched.push_back(watch.id);
        }
    // The limit keeps the timeout within an int, about 12 days; WaitFor works out the rest and
    // polls again. A timeout of -1 passes through as no limit.
    if (poll(fds.data(), fds.size(), int(std::min<int64_t>(timeoutMs, 1 << 30))) > 0) {
        if (fds[0].revents) {
            // Reading sets the eventfd's count back to zero; otherwise every later poll would
            // return at once.
            uint64_t count;
            [[maybe_unused]] ssize_t n = read(m_pollWake, &count, sizeof count);
        }
        if (socket && fds[1].revents)
            socket->ready(fds[1].revents);
        // The watches follow the fixed slots: with a waited socket watched[0] belongs to fds[2],
        // without one to fds[1]. Ids are used because a handler may remove watches meanwhile.
        const size_t first = socket ? 2 : 1;
        for (size_t i = 0; i < watched.size(); ++i)
            if (fds[first + i].revents)
                ReadWatched(watched[i], false);
    }
    lock.lock();
    --m_polling;
}

// For the queue's own thread: m_watches has no lock and the notifier is a child of m_notifier.
// ready returns false to end the watch. The descriptor stays the caller's and is not closed here.
int MessageQueue::WatchSocket(int fd, std::function<bool()> ready)
{
    const int id = ++m_lastWatchId;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, m_notifier);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, id] { ReadWatched(id, true); });
    m_watches.push_back({id, fd, std::move(ready), notifier});
    return id;
}

std::vector<MessageQueue::SocketWatch>::iterator MessageQueue::FindWatch(int id)
{
    return std::find_if(m_watches.begin(), m_watches.end(), [id](const SocketWatch& w) { return w.id == id; });
}

// Its notifier may be the one being served now.
void MessageQueue::UnwatchSocket(int id)
{
    auto watch = FindWatch(id);
    if (watch == m_watches.end())
        return;
    // Disabled at once so that it reports nothing more, and deleted only when the event loop gets
    // to it.
    watch->notifier->setEnabled(false);
    watch->notifier->deleteLater();
    m_watches.erase(watch);
}

// From the event loop what the read queued is delivered at once; in a serving wait only the
// sends are, by the wait.
void MessageQueue::ReadWatched(int id, bool fromLoop)
{
    auto watch = FindWatch(id);
    if (watch == m_watches.end())
        return;
    // A copy, because ready may unwatch its own socket and so destroy the stored function while it
    // runs.
    const std::function<bool()> ready = watch->ready;
    m_deliverInline = fromLoop;
    const bool more = ready();
    m_deliverInline = false;
    if (!more)
        UnwatchSocket(id);
    if (fromLoop)
        DeliverPending();
}

bool MessageQueue::IsHung() const
{
    int64_t now = RealMilliseconds();
    int64_t limit = ScaledPeriod(kHungAfterMs);
    if (!m_idle && now - m_lastAwake > limit)
        return true;
    std::lock_guard lock(m_mutex);
    // Both queues grow at the back, so the front entry is the oldest and the only one to test.
    // With a limit of 5000, a front queued at 14000 counts as hung from 19001 on.
    return (!m_sends.empty() && now - m_sends.front()->queued > limit) ||
           (!m_posted.empty() && now - m_posted.front().queued > limit);
}

void MessageQueue::DeliverPending()
{
    WatchEventDispatcher();
    std::unique_lock lock(m_mutex);
    m_wakePending = false;
    // Only what is queued now: a stream of posts must not starve the rest of the event loop.
    size_t batch = m_posted.size();
    // Sends go before each post, since their senders are waiting. With three posts queued and a
    // fourth made by a handler, this call delivers three and leaves the fourth to a new wake
    // event.
    for (;;) {
        if (!m_sends.empty()) {
            auto request = std::move(m_sends.front());
            m_sends.pop_front();
            lock.unlock();
            Handle(*request);
            lock.lock();
            continue;
        }
        // The batch may be gone early: a handler that runs a nested event loop lets another
        // DeliverPending take the posts counted here.
        if (batch == 0 || m_posted.empty())
            break;
        Posted posted = m_posted.front();
        m_posted.pop_front();
        --batch;
        lock.unlock();
        Deliver(posted);
        lock.lock();
    }
    if (!m_posted.empty())
        WakeLocked();
}

// Called without the lock. done is called after the handler has returned and the scope has ended,
// also when no window was found, so that the sender gets its answer.
void MessageQueue::Handle(SendRequest& request)
{
    bool found = false;
    LRESULT result;
    {
        QueueScope scope(*this, false);
        if (request.call) {
            result = request.call();
            found = true;
        } else {
            result = DispatchToWindow(request.hwnd, request.message, request.wParam,
                                      request.lParam, found);
        }
    }
    request.done(found ? SendResult::ok : SendResult::invalidWindow, result);
}

void MessageQueue::Deliver(const Posted& posted)
{
    // Belongs to the queue, not to a window: it ends the innermost RunLoop, with wParam as the
    // exit code.
    if (posted.message == WM_QUIT) {
        Quit(static_cast<int>(posted.wParam));
        return;
    }
    QueueScope scope(*this, false);
    bool found = false;
    DispatchToWindow(posted.hwnd, posted.message, posted.wParam, posted.lParam, found);
}

void MessageQueue::SetTimer(HWND hwnd, UINT_PTR id, UINT elapse)
{
    if (m_threadId == CurrentThreadId())
        return StartTimer(hwnd, id, elapse);
    // Qt timers can be started and stopped only on their object's thread, and the timer maps have
    // no lock. The call is queued, so the timer may not run yet when SetTimer returns; the shared
    // pointer keeps the queue alive until then.
    OnOwnerThread([self = shared_from_this(), hwnd, id, elapse] { self->StartTimer(hwnd, id, elapse); });
}

void MessageQueue::KillTimer(HWND hwnd, UINT_PTR id)
{
    if (m_threadId == CurrentThreadId())
        return StopTimer(hwnd, id);
    OnOwnerThread([self = shared_from_this(), hwnd, id] { self->StopTimer(hwnd, id); });
}

void MessageQueue::KillTimers(HWND hwnd)
{
    auto stopAll = [](MessageQueue& queue, HWND hwnd) {
        // Relies on keys ordered by window, then id: with (5,1), (5,7) and (6,1), window 5 loses
        // the first two and the walk stops at the third.
        auto it = queue.m_timers.lower_bound({hwnd, 0});
        while (it != queue.m_timers.end() && it->first.hwnd == hwnd) {
            queue.m_notifier->killTimer(it->second);
            queue.m_timerKeys.erase(it->second);
            it = queue.m_timers.erase(it);
        }
    };
    if (m_threadId == CurrentThreadId())
        return stopAll(*this, hwnd);
    OnOwnerThread([self = shared_from_this(), hwnd, stopAll] { stopAll(*self, hwnd); });
}

bool MessageQueue::OnOwnerThread(std::function<void()> call)
{
    // End sets m_ended under this mutex before it deletes the notifier, so the notifier exists for
    // as long as the lock is held here.
    std::lock_guard lock(m_mutex);
    if (m_ended)
        return false;
    QMetaObject::invokeMethod(m_notifier, std::move(call), Qt::QueuedConnection);
    return true;
}

void MessageQueue::StartTimer(HWND hwnd, UINT_PTR id, UINT elapse)
{
    if (!m_notifier)
        return;
    // Setting a timer that already runs replaces it; without this the old Qt timer would go on
    // ticking beside the new one.
    StopTimer(hwnd, id);
    WatchEventDispatcher();
    // A window timer never ticks faster than every 10 ms of system time, as on the system the
    // program was written for: its 1 ms timers tick every 10 ms there.
    constexpr UINT kShortestPeriodMs = 10;
    const UINT period = std::max(elapse, kShortestPeriodMs);
    int qtId = m_notifier->startTimer(static_cast<int>(ScaledPeriod(period)), Qt::PreciseTimer);
    if (qtId == 0)
        return;
    // The two maps change together: m_timers finds the Qt timer to stop, m_timerKeys the window
    // and id for a tick.
    m_timers[{hwnd, id}] = qtId;
    m_timerKeys[qtId] = {hwnd, id};
}

void MessageQueue::StopTimer(HWND hwnd, UINT_PTR id)
{
    auto it = m_timers.find({hwnd, id});
    if (it == m_timers.end())
        return;
    m_notifier->killTimer(it->second);
    m_timerKeys.erase(it->second);
    m_timers.erase(it);
}

void MessageQueue::TimerTick(int qtTimerId)
{
    auto it = m_timerKeys.find(qtTimerId);
    // While the system clock stands still the tick is dropped, but the timer stays and ticks again
    // once the clock runs.
    if (it == m_timerKeys.end() || !SystemClock().Runs())
        return;
    // A copy, since the window may kill this timer in its handler and so erase the entry.
    TimerKey key = it->second;
    QueueScope scope(*this, false);
    bool found = false;
    DispatchToWindow(key.hwnd, WM_TIMER, key.id, 0, found);
    // The window no longer exists, so its timer would tick for nobody.
    if (!found)
        StopTimer(key.hwnd, key.id);
}

int MessageQueue::RunLoop()
{
    // Quit came before any loop ran: its code is returned at once and the request used up.
    if (m_quitPending) {
        m_quitPending = false;
        return m_quitCode;
    }
    WatchEventDispatcher();
    QEventLoop loop;
    // Loops may nest, as when a handler runs its own; Quit ends the last one entered.
    m_loops.push_back(&loop);
    int code = loop.exec();
    m_loops.pop_back();
    m_quitPending = false;
    return code;
}

void MessageQueue::Quit(int exitCode)
{
    m_quitCode = exitCode;
    if (m_loops.empty())
        m_quitPending = true;
    else
        m_loops.back()->exit(exitCode);
}

// Called again from several places because the application or the thread's dispatcher may not
// exist yet; once connected, it does nothing.
void MessageQueue::WatchEventDispatcher()
{
    if (m_watching || !QCoreApplication::instance())
        return;
    // Constructing an event loop makes Qt create the dispatcher for a thread that has none.
    if (!QAbstractEventDispatcher::instance())
        QEventLoop ensureDispatcher;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    m_watching = true;
    // A thread asleep in its event loop is idle, however long ago it last woke. The direct
    // connection sets this before the thread blocks.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_notifier, [this] {
        m_idle = true;
        m_waitsInLoop = true;
    }, Qt::DirectConnection);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, m_notifier, [this] {
        m_idle = false;
        m_waitsInLoop = false;
        m_lastAwake = RealMilliseconds();
    }, Qt::DirectConnection);
}

void MessageQueue::End()
{
    // Taken out under the lock but answered after it, since done may lead into other queues and
    // their locks.
    std::deque<std::shared_ptr<SendRequest>> sends;
    {
        std::lock_guard lock(m_mutex);
        if (m_ended)
            return;
        m_ended = true;
        sends.swap(m_sends);
        m_posted.clear();
    }
    for (auto& request : sends)
        request->done(SendResult::invalidWindow, 0);
    // Windows go while the notifier still exists, because stopping their timers uses it.
    DestroyWindowsOf(this);
    m_timers.clear();
    m_timerKeys.clear();
    m_watches.clear();
    // Takes the socket notifiers, its children, and its running Qt timers with it.
    delete m_notifier;
    m_notifier = nullptr;
}

// Marks the thread busy or idle for IsHung while the scope lives. Scopes nest: a serving wait is
// idle, the send it handles is busy, and afterwards the wait is idle again.
QueueScope::QueueScope(MessageQueue& queue, bool idle) : m_queue(queue), m_wasIdle(queue.m_idle)
{
    m_queue.m_idle = idle;
    m_queue.m_lastAwake = RealMilliseconds();
}

QueueScope::~QueueScope()
{
    m_queue.m_idle = m_wasIdle;
    // Restarts the outer scope's time: if it began at 1000 and an inner one ends at 9000, with a
    // limit of 5000 the outer counts as hung only after 14000.
    m_queue.m_lastAwake = RealMilliseconds();
}

}  // namespace plat
