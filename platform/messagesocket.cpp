// The message socket: one listening Unix socket per process and one I/O thread that accepts
// peers (same user only), reads their posts and sends for this process's windows, and reads
// the answers to this process's sends to other processes.
#include "platform/messagesocket.h"

#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/messagequeue.h"
#include "platform/text.h"
#include "platform/windowlist.h"
#include "platform/windowtable.h"

#include <cstring>
#include <map>
#include <mutex>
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

enum FrameKind : uint32_t { kPost = 1, kSend = 2, kReply = 3 };

// Everything that crosses: numbers only, 32 bits each (the id pairs an answer with its send).
struct Frame {
    uint32_t kind = 0;
    uint32_t flags = 0;
    uint64_t id = 0;
    uint32_t hwnd = 0;
    uint32_t message = 0;
    uint32_t wParam = 0;
    int32_t lParam = 0;
    int32_t status = 0;
    int32_t result = 0;
};
static_assert(sizeof(Frame) == 40);

std::string SocketPath(DWORD pid)
{
    std::string folder = RuntimeFolder();
    return folder.empty() ? folder : folder + Format("/%u.sock", pid);
}

bool FillAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

struct Connection {
    int fd;
    DWORD pid;  // the process served by the other end; 0 for a peer that connected to us
    std::mutex writeMutex;
    std::string inbox;

    Connection(int fd, DWORD pid) : fd(fd), pid(pid) {}

    bool Write(const Frame& frame)
    {
        std::lock_guard lock(writeMutex);
        auto bytes = reinterpret_cast<const char*>(&frame);
        for (size_t sent = 0; sent < sizeof frame;) {
            if (fd < 0)
                return false;
            ssize_t n = send(fd, bytes + sent, sizeof frame - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    void Close()
    {
        std::lock_guard lock(writeMutex);
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
};

struct Pending {
    std::shared_ptr<MessageQueue> waiter;
    std::shared_ptr<SendReply> reply;
    Connection* connection;
};

// The process's socket state; it lives to the end of the process with its I/O thread.
class Hub {
public:
    static Hub& Instance()
    {
        static Hub* hub = new Hub;
        return *hub;
    }

    void Serve();
    std::shared_ptr<Connection> Connect(DWORD pid);
    uint64_t AddPending(Pending pending);
    void DropPending(uint64_t id);

private:
    Hub();
    void Wake();
    void Loop();
    void Accept();
    void Read(const std::shared_ptr<Connection>& connection);
    void Served(const std::shared_ptr<Connection>& connection, const Frame& frame);
    void Answered(const Frame& frame);
    void Drop(const std::shared_ptr<Connection>& connection);

    std::mutex m_mutex;
    int m_wakeFd;
    int m_listenFd = -1;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::map<DWORD, std::shared_ptr<Connection>> m_outgoing;
    std::map<uint64_t, Pending> m_pending;
    uint64_t m_lastId = 0;
};

// Removes the socket file when the process ends normally.
struct SocketFile {
    std::string path;
    ~SocketFile()
    {
        if (!path.empty())
            unlink(path.c_str());
    }
};
SocketFile g_socketFile;

Hub::Hub() : m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    std::thread([this] { Loop(); }).detach();
}

void Hub::Serve()
{
    std::lock_guard lock(m_mutex);
    if (m_listenFd >= 0)
        return;
    std::string path = SocketPath(static_cast<DWORD>(getpid()));
    sockaddr_un address;
    if (!FillAddress(path, address))
        return;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    unlink(path.c_str());  // left by an ended process that had our pid
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || chmod(path.c_str(), 0600) != 0 ||
        listen(fd, 64) != 0) {
        close(fd);
        return;
    }
    g_socketFile.path = path;
    m_listenFd = fd;
    Wake();
}

std::shared_ptr<Connection> Hub::Connect(DWORD pid)
{
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_outgoing.find(pid); it != m_outgoing.end())
            return it->second;
    }
    sockaddr_un address;
    if (!FillAddress(SocketPath(pid), address))
        return nullptr;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return nullptr;
    }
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

uint64_t Hub::AddPending(Pending pending)
{
    std::lock_guard lock(m_mutex);
    m_pending[++m_lastId] = std::move(pending);
    return m_lastId;
}

void Hub::DropPending(uint64_t id)
{
    std::lock_guard lock(m_mutex);
    m_pending.erase(id);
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
    for (;;) {
        int listenFd;
        {
            std::lock_guard lock(m_mutex);
            polled = m_connections;
            listenFd = m_listenFd;
        }
        fds.assign({{m_wakeFd, POLLIN, 0}, {listenFd, POLLIN, 0}});
        for (auto& connection : polled)
            fds.push_back({connection->fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents) {
            uint64_t count;
            [[maybe_unused]] ssize_t n = read(m_wakeFd, &count, sizeof count);
        }
        if (fds[1].revents & POLLIN)
            Accept();
        for (size_t i = 0; i < polled.size(); ++i)
            if (fds[i + 2].revents)
                Read(polled[i]);
    }
}

void Hub::Accept()
{
    int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid()) {
        close(fd);  // only the user's own processes may reach its windows
        return;
    }
    std::lock_guard lock(m_mutex);
    m_connections.push_back(std::make_shared<Connection>(fd, 0));
}

void Hub::Read(const std::shared_ptr<Connection>& connection)
{
    char buffer[4096];
    ssize_t n = recv(connection->fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0)
        return Drop(connection);
    connection->inbox.append(buffer, static_cast<size_t>(n));
    size_t used = 0;
    for (; connection->inbox.size() - used >= sizeof(Frame); used += sizeof(Frame)) {
        Frame frame;
        std::memcpy(&frame, connection->inbox.data() + used, sizeof frame);
        if (connection->pid == 0)
            Served(connection, frame);
        else if (frame.kind == kReply)
            Answered(frame);
    }
    connection->inbox.erase(0, used);
}

void Hub::Served(const std::shared_ptr<Connection>& connection, const Frame& frame)
{
    HWND hwnd = frame.hwnd;
    auto queue = IsLocalHandle(hwnd) ? OwnerQueue(hwnd) : nullptr;
    WPARAM wParam = frame.wParam;
    LPARAM lParam = frame.lParam;
    if (frame.kind == kPost) {
        if (queue)
            queue->Post(hwnd, frame.message, wParam, lParam);
        return;
    }
    if (frame.kind != kSend)
        return;
    Frame answer;
    answer.kind = kReply;
    answer.id = frame.id;
    auto reply = [weak = std::weak_ptr<Connection>(connection), answer](SendResult status, LRESULT result) mutable {
        answer.status = static_cast<int32_t>(status);
        answer.result = static_cast<int32_t>(result);
        if (auto connection = weak.lock())
            connection->Write(answer);
    };
    if (!queue)
        return reply(SendResult::invalidWindow, 0);
    if ((frame.flags & SMTO_ABORTIFHUNG) && queue->IsHung())
        return reply(SendResult::hung, 0);
    auto request = std::make_shared<SendRequest>();
    *request = {hwnd, frame.message, wParam, lParam, 0, reply};
    if (!queue->Send(request))
        reply(SendResult::invalidWindow, 0);
}

void Hub::Answered(const Frame& frame)
{
    Pending pending;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_pending.find(frame.id);
        if (it == m_pending.end())
            return;  // its sender has given up waiting
        pending = std::move(it->second);
        m_pending.erase(it);
    }
    pending.waiter->Complete(*pending.reply, static_cast<SendResult>(frame.status), frame.result);
}

void Hub::Drop(const std::shared_ptr<Connection>& connection)
{
    std::vector<Pending> orphans;
    {
        std::lock_guard lock(m_mutex);
        std::erase(m_connections, connection);
        if (auto it = m_outgoing.find(connection->pid); it != m_outgoing.end() && it->second == connection)
            m_outgoing.erase(it);
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it->second.connection == connection.get()) {
                orphans.push_back(std::move(it->second));
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    connection->Close();
    // The other process has ended (or refused us): its windows are gone.
    for (Pending& pending : orphans)
        pending.waiter->Complete(*pending.reply, SendResult::invalidWindow, 0);
}

}  // namespace

void MessageSocket::Serve() { Hub::Instance().Serve(); }

bool MessageSocket::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord record;
    auto connection = WindowList::Find(hwnd, record) ? Hub::Instance().Connect(HandleProcess(hwnd)) : nullptr;
    Frame frame;
    frame.kind = kPost;
    frame.hwnd = hwnd;
    frame.message = message;
    frame.wParam = static_cast<uint32_t>(wParam);
    frame.lParam = static_cast<int32_t>(lParam);
    return connection && connection->Write(frame);
}

SendResult MessageSocket::Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                               int64_t timeoutMs, LRESULT* result)
{
    Hub& hub = Hub::Instance();
    auto connection = hub.Connect(HandleProcess(hwnd));
    if (!connection)
        return SendResult::invalidWindow;
    auto waiter = MessageQueue::Current();
    auto reply = std::make_shared<SendReply>();
    Frame frame;
    frame.kind = kSend;
    frame.flags = flags;
    frame.id = hub.AddPending({waiter, reply, connection.get()});
    frame.hwnd = hwnd;
    frame.message = message;
    frame.wParam = static_cast<uint32_t>(wParam);
    frame.lParam = static_cast<int32_t>(lParam);
    int64_t deadline = timeoutMs < 0 ? -1 : RealMilliseconds() + timeoutMs;
    if (!connection->Write(frame)) {
        hub.DropPending(frame.id);
        return SendResult::invalidWindow;
    }
    if (!waiter->WaitFor([&] { return reply->done; }, deadline, !(flags & SMTO_BLOCK))) {
        hub.DropPending(frame.id);
        return SendResult::timedOut;
    }
    *result = reply->result;
    return reply->status;
}

}  // namespace plat
