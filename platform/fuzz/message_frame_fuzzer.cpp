// Fuzz target of the message socket: any bytes a peer of the same user writes to this process's
// socket, against a window that reads what it is sent, WM_COPYDATA's data included. The input
// is written on a fresh connection that is then shut; the socket reads it all and closes it.
#include "platform/ipc.h"
#include "platform/thread.h"
#include "platform/window.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Reads everything it is given, so that a bad address or length shows.
class ReadingWindow : public plat::Window {
public:
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message != plat::WM_COPYDATA)
            return plat::LRESULT(wParam + 1);
        const auto* data = reinterpret_cast<const plat::COPYDATASTRUCT*>(lParam);
        const auto* bytes = static_cast<const unsigned char*>(data->lpData);
        return std::accumulate(bytes, bytes + data->cbData, plat::LRESULT(data->dwData));
    }
};

// Lives to the end of the process, as its serving thread does.
ReadingWindow& g_window = *new ReadingWindow;

// The input with every frame's window handle 1 (as the seeds give it) made the window's.
std::string Targeted(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    constexpr size_t kFrame = 40, kHwnd = 16;
    for (size_t at = 0; at + kFrame <= bytes.size(); at += kFrame) {
        uint32_t hwnd;
        std::memcpy(&hwnd, bytes.data() + at + kHwnd, sizeof hwnd);
        if (hwnd == 1)
            std::memcpy(bytes.data() + at + kHwnd, &g_window.m_hWnd, sizeof hwnd);
    }
    return bytes;
}

// The process's socket served, and a window on a thread of its own.
void StartOnce()
{
    static bool started = [] {
        char folder[] = "/tmp/zemil-frame-fuzz-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        setenv("ZEMIL_RUNTIME_DIR", folder, 1);
        static std::string made = folder;
        std::atexit([] { std::filesystem::remove_all(made); });
        static int argc = 1;
        static char name[] = "message_frame_fuzzer";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        static plat::Event created(true, false);
        // Never joined: it serves until the process ends.
        auto* owner = new plat::Thread([] {
            g_window.Create("FuzzTarget", "frames");
            // WM_USER + 1 stays undeclared: refused, as every message a window does not declare.
            plat::AcceptFromOtherProcesses(g_window.m_hWnd,
                                           {plat::WM_COPYDATA, plat::WM_USER, plat::WM_USER + 2, plat::WM_QUIT});
            created.SetEvent();
            for (;;)
                plat::RunMessageLoop();  // a WM_QUIT in the input ends one loop, not the serving
        });
        owner->Start();
        plat::WaitForSingleObject(created, plat::INFINITE);
        return true;
    }();
    (void)started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartOnce();
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s/%d.sock", plat::RuntimeFolder().c_str(), getpid());
    const std::string bytes = Targeted(data, size);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        for (size_t sent = 0; sent < bytes.size();) {
            ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += size_t(n);
        }
        shutdown(fd, SHUT_WR);
        char answers[4096];
        pollfd wait{fd, POLLIN, 0};
        while (poll(&wait, 1, 5000) > 0 && recv(fd, answers, sizeof answers, 0) > 0) {
        }
    }
    close(fd);
    return 0;
}
