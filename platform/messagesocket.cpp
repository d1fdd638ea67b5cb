// The message socket: a listening Unix socket in each runtime folder the process publishes its
// windows in (one, but for a test process whose tests each have their own folder), and one I/O
// thread that accepts peers (same user only, so many at most and so many of one process, idle
// ones closed), reads their posts and sends for this process's windows, and writes what a peer
// did not take at once. A peer whose frames go to the windows of one thread, found waiting in
// its event loop, is read by that thread from then on, so that a frame wakes the thread that
// handles it and no other first; the I/O thread takes the peer back when its frames go to
// another thread, or when they wait unread while the thread is busy elsewhere. This process's
// sends to other processes go on the sending thread's own line (platform/sendline.h), which
// that thread reads itself.
#include "platform/messagesocket.h"

#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/messageconnection.h"
#include "platform/messagequeue.h"
#include "platform/sendline.h"
#include "platform/text.h"
#include "platform/windowlist.h"
#include "platform/windowtable.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace plat {

namespace {

// Bounds that keep one peer from holding the process: the data of one WM_COPYDATA, its sends
// not yet answered (no more is read from it meanwhile), the connections served at once and
// those of one peer process (and kMaxUnread, platform/messageconnection.h). A connection that
// has been idle (nothing asked, nothing to answer, no whole frame read; part of one may wait)
// for the idle time (system time, 30 s) is closed; a connection past a bound takes the place of
// the one idle longest.
constexpr size_t kMaxCopyData = 256u << 10;
constexpr int kMaxUnanswered = 256;
constexpr size_t kMaxPeers = 64;
constexpr size_t kMaxPeersPerProcess = 8;
constexpr int64_t kIdleMs = 30000;
// After a failed accept or poll (no descriptors left) the socket is not looked at for this long.
constexpr int64_t kAcceptPauseMs = 100;
// How long frames may wait unread on a connection its reader thread reads before the I/O
// thread reads them itself: a reader busy elsewhere (a long handler, a wait that serves no
// sends, its end) holds neither other threads' frames nor a hung answer for long.
constexpr int64_t kReaderCheckMs = 50;
// What a reader thread reads at one wake, so that a flood leaves it its other work.
constexpr size_t kReaderBatch = 64u << 10;

bool FillAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The messages each window takes from other processes; every other message from outside is
// refused. The platform's own requests on the Qt window behind a handle are taken by all.
class OutsideMessages {
public:
    static OutsideMessages& Instance()
    {
        static OutsideMessages* messages = new OutsideMessages;
        return *messages;
    }
    void Declare(HWND hwnd, std::initializer_list<UINT> messages)
    {
        std::lock_guard lock(m_mutex);
        for (UINT message : messages)
            m_messages.emplace(hwnd, message);
    }
    bool Accepts(HWND hwnd, UINT message)
    {
        if (message == kShowWindowMessage || message == kForegroundMessage || message == kIsIconicMessage)
            return true;
        std::lock_guard lock(m_mutex);
        return m_messages.count({hwnd, message}) != 0;
    }
    std::vector<UINT> Of(HWND hwnd)
    {
        std::lock_guard lock(m_mutex);
        std::vector<UINT> messages;
        for (auto it = m_messages.lower_bound({hwnd, 0}); it != m_messages.end() && it->first == hwnd; ++it)
            messages.push_back(it->second);
        return messages;
    }
    void Forget(HWND hwnd)
    {
        std::lock_guard lock(m_mutex);
        m_messages.erase(m_messages.lower_bound({hwnd, 0}), m_messages.lower_bound({hwnd + 1, 0}));
    }

private:
    std::mutex m_mutex;
    std::set<std::pair<HWND, UINT>> m_messages;
};

// The data of a WM_COPYDATA that came over the socket, kept until its send has been answered.
struct CopiedData {
    COPYDATASTRUCT header{};
    std::string bytes;
};

// A socket closed once the last holder has gone: the reader's end of its watch, run or dropped.
struct ClosedSocket {
    explicit ClosedSocket(int fd) : fd(fd) {}
    ClosedSocket(const ClosedSocket&) = delete;
    ClosedSocket& operator=(const ClosedSocket&) = delete;
    ~ClosedSocket() { close(fd); }
    int fd;
};

// The queues the frames of one read went to: one thread's, or several.
struct Targets {
    std::shared_ptr<MessageQueue> only;
    bool mixed = false;
    void Add(const std::shared_ptr<MessageQueue>& queue)
    {
        if (only && queue != only)
            mixed = true;
        only = queue;
    }
};

enum class ReadEnd { more, drop, handBack };

// The socket's thread waits to look again at whether the connection's reader keeps up.
bool ReaderCheckPending(const Connection& connection, int64_t now)
{
    return connection.delegated && connection.checkSince != 0 && now < connection.checkSince + kReaderCheckMs;
}

// Under readMutex: the socket's thread reads the connection again; the reader it had, if any.
std::shared_ptr<MessageQueue> TakeBack(Connection& connection)
{
    auto reader = connection.reader.lock();
    connection.reader.reset();
    connection.delegated = false;
    return reader;
}

// The process's socket state; it lives to the end of the process with its I/O thread.
class Hub {
public:
    static Hub& Instance()
    {
        static Hub* hub = new Hub;
        return *hub;
    }

    // Listens in the current runtime folder, if not yet.
    void Serve();
    std::shared_ptr<Connection> Connect(DWORD pid);
    // Writes through the connection and lets the I/O thread finish or drop it.
    bool Write(Connection& connection, const std::string& bytes);

private:
    Hub();
    void Wake();
    void Loop();
    int PollTimeout(bool& listen);
    void RetireVanished();
    void CloseRetired();
    void Accept(int listenFd);
    // Under m_mutex: makes room for a connection of `peer`, closing the connection idle longest
    // (of that process when it has its share); false when none is idle.
    bool MakeRoom(DWORD peer, std::vector<std::shared_ptr<Connection>>& dropped);
    void DropIdle();
    int64_t IdleRealMs() const;
    pollfd PollOf(Connection& connection, int64_t now);
    void Read(const std::shared_ptr<Connection>& connection);
    ReadEnd Receive(const std::shared_ptr<Connection>& connection, Targets& targets, size_t limit);
    size_t TakeFrames(const std::shared_ptr<Connection>& connection, Targets& targets);
    std::shared_ptr<MessageQueue> Served(const std::shared_ptr<Connection>& connection, const Frame& frame,
                                         std::string data);
    void Delegate(const std::shared_ptr<Connection>& connection, const std::shared_ptr<MessageQueue>& reader);
    void StartReading(const std::weak_ptr<Connection>& weak);
    bool ReadOnReader(const std::shared_ptr<Connection>& connection);
    void CheckReader(const std::shared_ptr<Connection>& connection);
    void Reclaim(const std::shared_ptr<Connection>& connection);
    void Drop(const std::shared_ptr<Connection>& connection);

    std::mutex m_mutex;
    // A socket listening in one folder, with the identity of its file there.
    struct Listener {
        std::string path;
        int fd;
        dev_t device;
        ino_t inode;
    };

    int m_wakeFd;
    std::vector<Listener> m_listeners;
    std::vector<int> m_retired;  // listening sockets the I/O thread closes before its next poll
    int64_t m_acceptPausedUntil = 0;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::map<DWORD, std::shared_ptr<Connection>> m_outgoing;
};

// Removes the socket files when the process ends normally.
struct SocketFiles {
    std::vector<std::string> paths;
    ~SocketFiles()
    {
        for (const std::string& path : paths)
            unlink(path.c_str());
    }
};
SocketFiles g_socketFiles;

Hub::Hub() : m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    std::thread([this] { Loop(); }).detach();
}

// A process whose runtime folder changed (a test's next world) publishes its windows in the new
// folder: it listens there too from then on, so that they can be reached.
void Hub::Serve()
{
    std::string path = SocketPath(static_cast<DWORD>(getpid()));
    std::lock_guard lock(m_mutex);
    RetireVanished();
    if (std::any_of(m_listeners.begin(), m_listeners.end(), [&](const Listener& l) { return l.path == path; }))
        return;
    sockaddr_un address;
    if (!FillAddress(path, address))
        return;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    unlink(path.c_str());  // left by an ended process that had our pid
    struct stat file {};
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || chmod(path.c_str(), 0600) != 0 ||
        lstat(path.c_str(), &file) != 0 || listen(fd, 64) != 0) {
        close(fd);
        return;
    }
    g_socketFiles.paths.push_back(path);
    m_listeners.push_back({path, fd, file.st_dev, file.st_ino});
    Wake();
}

// Under m_mutex: a socket whose file has gone (its folder removed) can be reached no more, so
// it stops listening.
void Hub::RetireVanished()
{
    std::erase_if(m_listeners, [this](const Listener& listener) {
        struct stat file {};
        if (lstat(listener.path.c_str(), &file) == 0 && file.st_dev == listener.device && file.st_ino == listener.inode)
            return false;
        std::erase(g_socketFiles.paths, listener.path);
        m_retired.push_back(listener.fd);
        return true;
    });
}

// Under m_mutex, on the I/O thread, which polls none of them now.
void Hub::CloseRetired()
{
    for (int fd : m_retired)
        close(fd);
    m_retired.clear();
}

std::shared_ptr<Connection> Hub::Connect(DWORD pid)
{
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_outgoing.find(pid); it != m_outgoing.end())
            return it->second;
    }
    const int fd = ConnectToProcess(pid);
    if (fd < 0)
        return nullptr;
    std::lock_guard lock(m_mutex);
    auto& connection = m_outgoing[pid];
    if (connection) {
        close(fd);  // another thread connected meanwhile
        return connection;
    }
    connection = std::make_shared<Connection>(fd, pid);
    m_connections.push_back(connection);
    Wake();
    return connection;
}

bool Hub::Write(Connection& connection, const std::string& bytes)
{
    bool written = connection.Write(bytes);
    if (!written || connection.Waiting())
        Wake();
    return written;
}

void Hub::Wake()
{
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(m_wakeFd, &one, sizeof one);
}

void Hub::Loop()
{
    std::vector<pollfd> fds;
    std::vector<std::shared_ptr<Connection>> polled;
    std::vector<int> listening;
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            CloseRetired();
            polled = m_connections;
            listening.clear();
            for (const Listener& listener : m_listeners)
                listening.push_back(listener.fd);
        }
        // A peer that stopped taking what it was sent is dropped here, on the thread that polls.
        std::erase_if(polled, [this](const std::shared_ptr<Connection>& connection) {
            return connection->Failed() && (Drop(connection), true);
        });
        bool listen = true;
        int timeout = PollTimeout(listen);
        fds.assign({{m_wakeFd, POLLIN, 0}});
        for (int fd : listening)
            fds.push_back({listen ? fd : -1, POLLIN, 0});
        const int64_t now = RealMilliseconds();
        for (auto& connection : polled)
            fds.push_back(PollOf(*connection, now));
        if (poll(fds.data(), fds.size(), timeout) < 0) {
            // More connections than the descriptor limit now allows (EINVAL), or no memory: poll
            // fails at once, so wait before trying again instead of spinning.
            if (errno != EINTR)
                RealSleep(kAcceptPauseMs);
            continue;
        }
        if (fds[0].revents) {
            uint64_t count;
            [[maybe_unused]] ssize_t n = read(m_wakeFd, &count, sizeof count);
        }
        for (size_t i = 0; i < listening.size(); ++i)
            if (fds[i + 1].revents & POLLIN)
                Accept(listening[i]);
        const size_t first = listening.size() + 1;
        for (size_t i = 0; i < polled.size(); ++i) {
            if ((fds[first + i].revents & POLLOUT) && !polled[i]->FlushNow())
                Drop(polled[i]);
            else if ((fds[first + i].revents & (POLLIN | POLLHUP | POLLERR)) && polled[i]->delegated)
                CheckReader(polled[i]);
            else if (fds[first + i].revents & (POLLIN | POLLHUP | POLLERR))
                Read(polled[i]);
        }
        DropIdle();
    }
}

// A connection its reader thread reads is polled only to see whether the reader keeps up, and
// not while the I/O thread waits to look again.
pollfd Hub::PollOf(Connection& connection, int64_t now)
{
    const bool waiting = connection.Waiting();
    short events = waiting ? POLLOUT : 0;
    if (!ReaderCheckPending(connection, now) && connection.unanswered < kMaxUnanswered)
        events |= POLLIN;
    return {events ? connection.Fd() : -1, events, 0};
}

// Until the first idle connection's time is up, and while accepting pauses the listening socket
// sits out until that ends.
int Hub::PollTimeout(bool& listen)
{
    const int64_t now = RealMilliseconds();
    int64_t left = m_acceptPausedUntil - now;
    listen = left <= 0;
    if (listen)
        left = -1;
    std::lock_guard lock(m_mutex);
    for (const auto& connection : m_connections)
        if (connection->pid == 0) {
            int64_t end = std::max<int64_t>(0, connection->lastActive.load() + IdleRealMs() - now);
            if (ReaderCheckPending(*connection, now))
                end = std::min(end, connection->checkSince + kReaderCheckMs - now);
            left = left < 0 ? end : std::min(left, end);
        }
    return static_cast<int>(std::min<int64_t>(left, 1 << 30));
}

int64_t Hub::IdleRealMs() const
{
    return std::max<int64_t>(1, int64_t(kIdleMs * TimeScale()));
}

void Hub::DropIdle()
{
    std::vector<std::shared_ptr<Connection>> idle;
    {
        std::lock_guard lock(m_mutex);
        const int64_t end = RealMilliseconds() - IdleRealMs();
        for (const auto& connection : m_connections)
            if (connection->Idle() && connection->lastActive <= end)
                idle.push_back(connection);
    }
    for (const auto& connection : idle)
        Drop(connection);
}

bool Hub::MakeRoom(DWORD peer, std::vector<std::shared_ptr<Connection>>& dropped)
{
    size_t all = 0, own = 0;
    for (const auto& connection : m_connections)
        if (connection->pid == 0) {
            ++all;
            own += connection->peer == peer;
        }
    const bool ownShare = own >= kMaxPeersPerProcess;
    if (!ownShare && all < kMaxPeers)
        return true;
    std::shared_ptr<Connection> oldest;
    for (const auto& connection : m_connections)
        if (connection->Idle() && (!ownShare || connection->peer == peer)
            && (!oldest || connection->lastActive.load() < oldest->lastActive.load()))
            oldest = connection;
    if (!oldest)
        return false;
    dropped.push_back(oldest);
    return true;
}

void Hub::Accept(int listenFd)
{
    int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            m_acceptPausedUntil = RealMilliseconds() + kAcceptPauseMs;
        return;
    }
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid()) {
        close(fd);  // only the user's own processes may reach its windows
        return;
    }
    std::vector<std::shared_ptr<Connection>> dropped;
    {
        std::lock_guard lock(m_mutex);
        if (!MakeRoom(DWORD(peer.pid), dropped)) {
            close(fd);  // every connection is busy: this one waits for none of them
            return;
        }
        auto connection = std::make_shared<Connection>(fd, 0);
        connection->peer = DWORD(peer.pid);
        m_connections.push_back(connection);
    }
    for (const auto& connection : dropped)
        Drop(connection);
}

void Hub::Read(const std::shared_ptr<Connection>& connection)
{
    Targets targets;
    ReadEnd end = ReadEnd::more;
    {
        std::lock_guard lock(connection->readMutex);
        if (connection->delegated)
            return;
        end = Receive(connection, targets, 1);
    }
    if (end == ReadEnd::drop)
        return Drop(connection);
    if (connection->pid == 0 && targets.only && !targets.mixed && targets.only->WaitsInLoop())
        Delegate(connection, targets.only);
}

// Under readMutex: what the socket holds now (at least `limit` bytes of it, if there are so
// many), frame by frame.
ReadEnd Hub::Receive(const std::shared_ptr<Connection>& connection, Targets& targets, size_t limit)
{
    char buffer[4096];
    for (size_t got = 0; got < limit;) {
        const ssize_t n = recv(connection->fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0)
            return ReadEnd::drop;
        got += size_t(n);
        connection->inbox.append(buffer, static_cast<size_t>(n));
        const size_t used = TakeFrames(connection, targets);
        if (used == std::string::npos)
            return ReadEnd::drop;
        // Only a whole frame is activity: a peer that trickles bytes, or stops within a frame,
        // is idle like a silent one.
        if (used > 0)
            connection->lastActive = RealMilliseconds();
        connection->inbox.erase(0, used);
        if (size_t(n) < sizeof buffer)
            break;  // all there was
    }
    return ReadEnd::more;
}

// Handles the whole frames of the inbox; the bytes used, or npos for a peer that broke the
// framing.
size_t Hub::TakeFrames(const std::shared_ptr<Connection>& connection, Targets& targets)
{
    const std::string& inbox = connection->inbox;
    size_t used = 0;
    while (inbox.size() - used >= sizeof(Frame)) {
        Frame frame;
        std::memcpy(&frame, inbox.data() + used, sizeof frame);
        size_t data = 0;
        if (connection->pid == 0 && frame.kind == kSend && frame.message == WM_COPYDATA)
            data = static_cast<uint32_t>(frame.result);
        if (data > kMaxCopyData)
            return std::string::npos;
        if (inbox.size() - used - sizeof frame < data)
            break;
        std::string copied = inbox.substr(used + sizeof frame, data);
        used += sizeof frame + data;
        if (connection->pid == 0)
            if (auto queue = Served(connection, frame, std::move(copied)))
                targets.Add(queue);
    }
    return used;
}

// From now on the reader thread reads the connection; the I/O thread looks only at whether it
// keeps up.
void Hub::Delegate(const std::shared_ptr<Connection>& connection, const std::shared_ptr<MessageQueue>& reader)
{
    std::lock_guard lock(connection->readMutex);
    connection->reader = reader;
    connection->readerWatch = 0;
    connection->checkSince = 0;
    connection->delegated = reader->OnOwnerThread(
        [weak = std::weak_ptr<Connection>(connection)] { Hub::Instance().StartReading(weak); });
    if (!connection->delegated)
        connection->reader.reset();
}

// On the reader thread, unless the connection was taken back meanwhile.
void Hub::StartReading(const std::weak_ptr<Connection>& weak)
{
    auto connection = weak.lock();
    if (!connection)
        return;
    auto self = MessageQueue::Current();
    std::lock_guard lock(connection->readMutex);
    if (connection->reader.lock() != self || connection->fd < 0)
        return;
    connection->readerWatch = self->WatchSocket(connection->fd, [weak] {
        auto connection = weak.lock();
        return connection && Hub::Instance().ReadOnReader(connection);
    });
}

// The reader thread's watch: false once the connection is no longer its to read.
bool Hub::ReadOnReader(const std::shared_ptr<Connection>& connection)
{
    auto self = MessageQueue::Current();
    Targets targets;
    ReadEnd end = ReadEnd::more;
    {
        std::lock_guard lock(connection->readMutex);
        if (connection->reader.lock() != self)
            return false;
        ++connection->readerReads;
        end = Receive(connection, targets, kReaderBatch);
        if (end == ReadEnd::more &&
            (targets.mixed || (targets.only && targets.only != self) || connection->unanswered >= kMaxUnanswered)) {
            TakeBack(*connection);
            end = ReadEnd::handBack;
        }
    }
    if (end == ReadEnd::drop)
        Drop(connection);
    else if (end == ReadEnd::handBack)
        Wake();
    return end == ReadEnd::more;
}

// Frames wait on a connection its reader thread reads: the I/O thread looks again after
// kReaderCheckMs and, if the reader has read nothing meanwhile, reads the connection itself.
void Hub::CheckReader(const std::shared_ptr<Connection>& connection)
{
    const int64_t now = RealMilliseconds();
    const uint64_t reads = connection->readerReads;
    if (connection->checkSince != 0 && reads == connection->checkReads) {
        if (now - connection->checkSince < kReaderCheckMs)
            return;
        Reclaim(connection);
        return Read(connection);
    }
    connection->checkSince = now;
    connection->checkReads = reads;
}

void Hub::Reclaim(const std::shared_ptr<Connection>& connection)
{
    std::lock_guard lock(connection->readMutex);
    auto reader = TakeBack(*connection);
    if (reader && connection->readerWatch)
        reader->OnOwnerThread([watch = connection->readerWatch] { MessageQueue::Current()->UnwatchSocket(watch); });
}

// The queue the frame went to; none when it was answered at once or dropped.
std::shared_ptr<MessageQueue> Hub::Served(const std::shared_ptr<Connection>& connection, const Frame& frame,
                                          std::string data)
{
    HWND hwnd = frame.hwnd;
    auto queue = IsLocalHandle(hwnd) ? OwnerQueue(hwnd) : nullptr;
    WPARAM wParam = frame.wParam;
    LPARAM lParam = frame.lParam;
    const bool copyData = frame.kind == kSend && frame.message == WM_COPYDATA;
    // A window takes from outside only what it declared: values, never an address.
    const bool refused = !OutsideMessages::Instance().Accepts(hwnd, frame.message);
    // WM_COPYDATA is only sent: posted, its lParam would be the sender's number, not the data.
    if (frame.kind == kPost)
        return queue && !refused && frame.message != WM_COPYDATA && queue->Post(hwnd, frame.message, wParam, lParam)
                   ? queue
                   : nullptr;
    if (frame.kind != kSend)
        return nullptr;
    auto copied = std::make_shared<CopiedData>();
    if (copyData) {
        copied->bytes = std::move(data);
        copied->header = {static_cast<uint32_t>(frame.lParam), static_cast<DWORD>(copied->bytes.size()),
                          copied->bytes.data()};
        lParam = reinterpret_cast<LPARAM>(&copied->header);
    }
    Frame answer;
    answer.kind = kReply;
    answer.id = frame.id;
    auto reply = [weak = std::weak_ptr<Connection>(connection), answer, copied](SendResult status,
                                                                                LRESULT result) mutable {
        answer.status = static_cast<int32_t>(status);
        answer.result = static_cast<int32_t>(result);
        if (auto connection = weak.lock()) {
            connection->lastActive = RealMilliseconds();
            if (connection->unanswered-- == kMaxUnanswered)
                Hub::Instance().Wake();  // its requests are read again
            Hub::Instance().Write(*connection, Bytes(answer));
        }
    };
    ++connection->unanswered;
    if (!queue || refused)
        return reply(SendResult::invalidWindow, 0), nullptr;
    if ((frame.flags & SMTO_ABORTIFHUNG) && queue->IsHung())
        return reply(SendResult::hung, 0), nullptr;
    auto request = std::make_shared<SendRequest>();
    *request = {hwnd, frame.message, wParam, lParam, 0, reply};
    if (!queue->Send(request))
        return reply(SendResult::invalidWindow, 0), nullptr;
    return queue;
}

void Hub::Drop(const std::shared_ptr<Connection>& connection)
{
    {
        std::lock_guard lock(m_mutex);
        std::erase(m_connections, connection);
        if (auto it = m_outgoing.find(connection->pid); it != m_outgoing.end() && it->second == connection)
            m_outgoing.erase(it);
    }
    std::lock_guard lock(connection->readMutex);
    auto reader = TakeBack(*connection);
    if (!reader)
        return connection->Close();
    // A socket its reader thread watches is closed after the watch has ended, on that thread,
    // so that no socket given its number meanwhile is watched.
    const int fd = connection->Release();
    if (fd < 0)
        return;
    shutdown(fd, SHUT_RDWR);
    reader->OnOwnerThread([watch = connection->readerWatch, closed = std::make_shared<ClosedSocket>(fd)] {
        MessageQueue::Current()->UnwatchSocket(watch);
    });
    Wake();
}

}  // namespace

void MessageSocket::Serve() { Hub::Instance().Serve(); }

void AcceptFromOtherProcesses(HWND hwnd, std::initializer_list<UINT> messages)
{
    OutsideMessages::Instance().Declare(hwnd, messages);
}

std::vector<UINT> MessagesFromOtherProcesses(HWND hwnd) { return OutsideMessages::Instance().Of(hwnd); }

void MessageSocket::Forget(HWND hwnd) { OutsideMessages::Instance().Forget(hwnd); }

bool MessageSocket::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return false;  // its data would not outlive the post
    WindowRecord record;
    auto connection = WindowList::Find(hwnd, record) ? Hub::Instance().Connect(HandleProcess(hwnd)) : nullptr;
    Frame frame;
    frame.kind = kPost;
    frame.hwnd = hwnd;
    frame.message = message;
    frame.wParam = static_cast<uint32_t>(wParam);
    frame.lParam = static_cast<int32_t>(lParam);
    return connection && Hub::Instance().Write(*connection, Bytes(frame));
}

SendResult MessageSocket::Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                               int64_t timeoutMs, LRESULT* result)
{
    const auto* copyData = message == WM_COPYDATA ? reinterpret_cast<const COPYDATASTRUCT*>(lParam) : nullptr;
    if (message == WM_COPYDATA && (!copyData || copyData->cbData > kMaxCopyData || (copyData->cbData && !copyData->lpData)))
        return SendResult::invalidWindow;
    std::shared_ptr<SendLine> line = SendLine::To(HandleProcess(hwnd));
    if (!line)
        return SendResult::invalidWindow;
    auto waiter = MessageQueue::Current();
    auto reply = std::make_shared<SendReply>();
    Frame frame;
    frame.kind = kSend;
    frame.flags = flags;
    frame.hwnd = hwnd;
    frame.message = message;
    frame.wParam = static_cast<uint32_t>(wParam);
    frame.lParam = static_cast<int32_t>(copyData ? copyData->dwData : lParam);
    std::string data;
    if (copyData) {
        frame.result = static_cast<int32_t>(copyData->cbData);
        data.assign(static_cast<const char*>(copyData->lpData), copyData->cbData);
    }
    const int64_t deadline = timeoutMs < 0 ? -1 : RealMilliseconds() + timeoutMs;
    uint64_t id = line->Send(frame, data, waiter, reply);
    if (!id && line->ClosedWhileIdle() && (line = SendLine::To(HandleProcess(hwnd))))
        id = line->Send(frame, data, waiter, reply);
    if (!id)
        return SendResult::invalidWindow;
    if (!waiter->WaitFor([&] { return reply->done; }, deadline, !(flags & SMTO_BLOCK), &line->Watched())) {
        line->Forget(id);
        return SendResult::timedOut;
    }
    *result = reply->result;
    return reply->status;
}

}  // namespace plat
