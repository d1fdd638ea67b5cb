// The message socket's connections: the socket path, the connect and the writes that never wait.
#include "platform/messageconnection.h"

#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/text.h"

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace plat {

// The frame's raw memory in the machine's own byte order, which serves because both ends of a Unix
// socket run on one machine.
std::string Bytes(const Frame& frame) { return std::string(reinterpret_cast<const char*>(&frame), sizeof frame); }

std::string SocketPath(DWORD pid)
{
    std::string folder = RuntimeFolder();
    return folder.empty() ? folder : folder + Format("/%u.sock", pid);
}

int ConnectToProcess(DWORD pid)
{
    const std::string path = SocketPath(pid);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for its terminating null: with a sun_path of 108 bytes, 107
    // characters are the longest that pass.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Not blocking: a process that no longer accepts (its backlog full) fails the connect
    // instead of holding the caller.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // A failed socket call leaves fd at -1, which connect refuses as well, so both failures end
    // here.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

Connection::Connection(int fd, DWORD pid) : fd(fd), pid(pid), lastActive(RealMilliseconds()) {}

bool Connection::Idle()
{
    return pid == 0 && unanswered == 0 && !Waiting();
}

bool Connection::Write(const std::string& bytes)
{
    std::lock_guard lock(writeMutex);
    if (fd < 0 || failed)
        return false;
    // Counts what already waits: with 1,048,000 bytes in the outbox another 600 exceed 1,048,576,
    // so none of them is queued and the connection stays failed.
    if (outbox.size() + bytes.size() > kMaxUnread)
        return !(failed = true);
    outbox += bytes;
    return Flush();
}

// The socket may take part of the outbox: of 100 bytes it accepts 60, the other 40 stay in front
// and go first next time. MSG_NOSIGNAL turns a closed peer into an error instead of a signal that
// would end the process.
bool Connection::Flush()
{
    while (!outbox.empty() && !failed) {
        ssize_t n = send(fd, outbox.data(), outbox.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0)
            failed = true;
        else
            outbox.erase(0, static_cast<size_t>(n));
    }
    return !failed;
}

// True does not mean that everything went out; Waiting tells whether bytes are left.
bool Connection::FlushNow()
{
    std::lock_guard lock(writeMutex);
    return fd >= 0 && Flush();
}

bool Connection::Waiting()
{
    std::lock_guard lock(writeMutex);
    return !outbox.empty();
}

bool Connection::Failed()
{
    std::lock_guard lock(writeMutex);
    return failed;
}

int Connection::Fd()
{
    std::lock_guard lock(writeMutex);
    return fd;
}

// The caller now owns the descriptor and must close it; a later Close finds -1 and leaves it
// alone.
int Connection::Release()
{
    std::lock_guard lock(writeMutex);
    const int released = fd;
    fd = -1;
    return released;
}

void Connection::Close()
{
    std::lock_guard lock(writeMutex);
    if (fd >= 0)
        close(fd);
    fd = -1;
}

}  // namespace plat
