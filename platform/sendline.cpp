// The send lines of a thread, one to each process it sends to, kept until the thread ends.
#include "platform/sendline.h"

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plat {

namespace {

using Lines = std::map<DWORD, std::shared_ptr<SendLine>>;

// A plain pointer, so that a send after the thread's objects went (at the process's exit) makes
// a new table instead of touching a destroyed one.
thread_local Lines* t_lines = nullptr;

struct LinesOwner {
    ~LinesOwner()
    {
        delete t_lines;
        t_lines = nullptr;
    }
};
thread_local LinesOwner t_linesOwner;

Lines& ThreadLines()
{
    if (!t_lines) {
        (void)&t_linesOwner;  // its end frees the table with the thread
        t_lines = new Lines;
    }
    return *t_lines;
}

}  // namespace

std::shared_ptr<SendLine> SendLine::To(DWORD pid)
{
    Lines& lines = ThreadLines();
    if (auto it = lines.find(pid); it != lines.end()) {
        if (!it->second->m_failed)
            return it->second;
        lines.erase(it);
    }
    const int fd = ConnectToProcess(pid);
    if (fd < 0)
        return nullptr;
    return lines[pid] = std::make_shared<SendLine>(fd, pid);
}

SendLine::SendLine(int fd, DWORD pid)
    : m_connection(fd, pid),
      m_watched{fd, [this] { return short(POLLIN | (m_connection.Waiting() ? POLLOUT : 0)); },
                [this](short revents) { Take(revents); }}
{
}

SendLine::~SendLine() { m_connection.Close(); }

uint64_t SendLine::Send(Frame frame, const std::string& data, std::shared_ptr<MessageQueue> waiter,
                        std::shared_ptr<SendReply> reply)
{
    frame.id = ++m_lastId;
    if (m_failed || !m_connection.Write(Bytes(frame) + data)) {
        m_closedWhileIdle = m_pending.empty();
        Fail();
        return 0;
    }
    m_pending[frame.id] = {std::move(waiter), std::move(reply)};
    return frame.id;
}

void SendLine::Take(short revents)
{
    if ((revents & POLLOUT) && !m_connection.FlushNow())
        return Fail();
    if (revents & (POLLIN | POLLHUP | POLLERR))
        Read();
}

void SendLine::Read()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = recv(m_connection.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0)
            return Fail();
        m_inbox.append(buffer, size_t(n));
        if (size_t(n) < sizeof buffer)
            break;  // all there was
    }
    size_t used = 0;
    for (; m_inbox.size() - used >= sizeof(Frame); used += sizeof(Frame)) {
        Frame frame;
        std::memcpy(&frame, m_inbox.data() + used, sizeof frame);
        auto it = m_pending.find(frame.id);
        if (frame.kind != kReply || it == m_pending.end())
            continue;  // the answer of a send given up
        const Pending pending = std::move(it->second);
        m_pending.erase(it);
        pending.waiter->Complete(*pending.reply, static_cast<SendResult>(frame.status), frame.result);
    }
    m_inbox.erase(0, used);
}

void SendLine::Fail()
{
    m_failed = true;
    std::map<uint64_t, Pending> pending;
    pending.swap(m_pending);
    for (auto& [id, send] : pending)
        send.waiter->Complete(*send.reply, SendResult::invalidWindow, 0);
    m_connection.Close();
    m_watched.fd = -1;
}

}  // namespace plat
