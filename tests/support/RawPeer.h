// A raw client of a process's message socket, as any process of the user can be: it writes
// frames of the socket's layout straight to the socket and reads what comes back or not.
#pragma once

#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/window.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class RawPeer {
public:
    RawPeer() : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~RawPeer() { Close(); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool Connect(pid_t process = getpid())
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = plat::RuntimeFolder() + "/" + std::to_string(process) + ".sock";
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        return connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    // Writes give up after that long instead of waiting for room without end.
    void LimitWrites(int limitMs)
    {
        timeval limit{limitMs / 1000, (limitMs % 1000) * 1000};
        setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    // A 40-byte send frame.
    bool SendFrame(plat::HWND hwnd, plat::UINT message, uint32_t wParam, int32_t lParam, uint64_t id = 1)
    {
        const uint32_t frame[10] = {2, 0, uint32_t(id), uint32_t(id >> 32), hwnd, message, wParam, uint32_t(lParam), 0, 0};
        return send(m_fd, frame, sizeof frame, MSG_NOSIGNAL) == ssize_t(sizeof frame);
    }
    // Waits for the 40-byte answer of a send frame.
    bool ReadAnswer()
    {
        char answer[40];
        return recv(m_fd, answer, sizeof answer, MSG_WAITALL) == ssize_t(sizeof answer);
    }
    // True once the other end has closed the connection (within the limit).
    bool Dropped(int limitMs)
    {
        pollfd fd{m_fd, POLLIN, 0};
        char buffer[65536];
        for (int64_t end = plat::RealMilliseconds() + limitMs; plat::RealMilliseconds() < end;) {
            if (poll(&fd, 1, 10) > 0) {
                ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN))
                    return true;
            }
        }
        return false;
    }
    void Close()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }
    int Fd() const { return m_fd; }

private:
    int m_fd;
};
