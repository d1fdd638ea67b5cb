/*
 * Measures out request and reply exchanges over a pseudo-terminal whose far end is answered by a
 * thread or a forked process. The constructor makes both ends raw and starts the partner; Exchange
 * then writes a request at the slave and reads until the whole reply is there. The destructor ends
 * the partner in the way its kind needs.
 */
#include "PtyEcho.h"

#include "platform/serial.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool MakeRaw(int fd)
{
    // Without raw mode the terminal would echo, translate bytes and hold input back until a line
    // end.
    termios mode{};
    if (tcgetattr(fd, &mode) != 0)
        return false;
    cfmakeraw(&mode);
    // A read sleeps until at least one byte is there, with no time limit.
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &mode) == 0;
}

// Reads exactly n bytes; false at the end or on an error.
bool ReadAll(int fd, char* bytes, int n)
{
    for (int got = 0; got < n;) {
        const ssize_t part = read(fd, bytes + got, size_t(n - got));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            return false;
        got += int(part);
    }
    return true;
}

}  // namespace

PtyEcho::PtyEcho(int request, int reply, Partner partner, Reading reading)
    : m_request(std::clamp(request, 1, kMostBytes)), m_reply(std::clamp(reply, 1, kMostBytes)), m_reading(reading)
{
    std::string slavePath;
    const int master = plat::OpenPseudoTerminal(slavePath);
    if (master < 0)
        return;
    m_slave = open(slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The partner sleeps in read() as an instrument's thread does.
    const bool blocking = fcntl(master, F_SETFL, fcntl(master, F_GETFL) & ~O_NONBLOCK) == 0;
    if (m_slave < 0 || !blocking || !MakeRaw(m_slave) || !MakeRaw(master)) {
        close(master);
        return;
    }
    if (partner == Partner::thread) {
        m_master = master;
        m_thread = std::thread(Answer, master, m_request, m_reply);
        return;
    }
    m_process = fork();
    if (m_process == 0) {
        Answer(master, m_request, m_reply);
        // _exit leaves out the exit handlers and buffered output that the child copied from its
        // parent.
        _exit(0);
    }
    close(master);
}

PtyEcho::~PtyEcho()
{
    if (m_process > 0) {
        // The child inherited the slave as well, so closing it here would not end the child's
        // read; it has to be killed, and is then reaped.
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
    if (m_slave >= 0)
        close(m_slave);  // the thread partner's read ends
    // Joined after the slave is closed, or the thread would sleep on in its read; the master it
    // reads from is closed last.
    if (m_thread.joinable())
        m_thread.join();
    if (m_master >= 0)
        close(m_master);
}

void PtyEcho::Answer(int master, int request, int reply)
{
    char bytes[kMostBytes] = {};
    // The reply is the buffer's start: a request of 3 and a reply of 5 send the 3 bytes received
    // and 2 zeros. A failed read or a short write ends the loop.
    while (ReadAll(master, bytes, request) && write(master, bytes, size_t(reply)) == reply) {
    }
}

bool PtyEcho::Exchange()
{
    if (write(m_slave, m_bytes, size_t(m_request)) != m_request)
        return false;
    if (m_reading == Reading::blocking)
        return ReadAll(m_slave, m_bytes, m_reply);
    constexpr int kReadTimeoutMs = 200;
    for (int got = 0; got < m_reply;) {
        // The 200 ms apply to each wait anew, so a reply arriving in three parts may take nearly
        // 600 ms in all.
        pollfd ready{m_slave, POLLIN, 0};
        if (poll(&ready, 1, kReadTimeoutMs) != 1)
            return false;
        const ssize_t part = read(m_slave, m_bytes + got, size_t(m_reply - got));
        if (part <= 0)
            return false;
        got += int(part);
    }
    return true;
}
