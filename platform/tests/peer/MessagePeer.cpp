// Another process for the message tests and benchmarks.
//   MessagePeer serve <title>   a top-level window "MessagePeer" with the requests below
//   MessagePeer send <hwnd> [message lParam]
//                               a post and then a send (kEcho 1 0 by default); the exit code is
//                               the send's SendResult
//   MessagePeer copy <hwnd> <text>
//                               the text as WM_COPYDATA (dwData 7); the exit code is the
//                               SendResult, or 100 + the answer when it is ok
//   MessagePeer locale          prints the numeric locale the application left and 12.5 in it
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/text.h"
#include "platform/window.h"
#include "PeerRequests.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace plat;

namespace {

class PeerWindow : public Window {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        HWND caller = static_cast<HWND>(wParam);
        switch (message) {
        case peer::kEcho:
            return static_cast<LRESULT>(wParam + 1);
        case peer::kHang:
            RealSleepFor(lParam);
            return 0;
        case peer::kSendBack:
            // Crosses the caller's own send, which it is waiting on at this moment.
            RealSleepFor(lParam);
            plat::PostMessage(caller, peer::kAnswer, static_cast<WPARAM>(plat::SendMessage(caller, peer::kEcho, 7)));
            return 0;
        case peer::kRegistered:
            return RegisterWindowMessage("Hollcarn_FIND2");
        case peer::kStartTimer:
            m_target = caller;
            m_ticks = 0;
            SetTimer(1, static_cast<UINT>(lParam));
            return 1;
        case peer::kPostBack:
            for (LPARAM i = 0; i < lParam; ++i)
                plat::PostMessage(caller, peer::kAnswer, static_cast<WPARAM>(i));
            return 1;
        default:
            return DefWindowProc(message, wParam, lParam);
        }
    }

    void OnTimer(UINT_PTR) override
    {
        plat::PostMessage(m_target, peer::kAnswer, static_cast<WPARAM>(++m_ticks));
        if (m_ticks == peer::kTicks)
            KillTimer(1);
    }

private:
    static void RealSleepFor(LPARAM ms) { RealSleep(static_cast<int64_t>(ms)); }

    HWND m_target = 0;
    int m_ticks = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // sets the user's locale from the environment
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "locale") {
        std::printf("%s %s\n", std::setlocale(LC_NUMERIC, nullptr), plat::Format("%.2f", 12.5).c_str());
        return 0;
    }
    if (mode == "send" && argc > 2) {
        LRESULT result = 0;
        HWND target = static_cast<HWND>(std::strtoul(argv[2], nullptr, 0));
        if (argc < 5)
            return static_cast<int>(SendMessageTimeout(target, peer::kEcho, 1, 0, SMTO_NORMAL, 2000, &result));
        UINT message = static_cast<UINT>(std::strtoul(argv[3], nullptr, 0));
        LPARAM lParam = static_cast<LPARAM>(std::strtol(argv[4], nullptr, 0));
        plat::PostMessage(target, message, 1, lParam);
        return static_cast<int>(SendMessageTimeout(target, message, 1, lParam, SMTO_NORMAL, 2000, &result));
    }
    if (mode == "copy" && argc > 3) {
        LRESULT result = 0;
        HWND target = static_cast<HWND>(std::strtoul(argv[2], nullptr, 0));
        std::string text = argv[3];
        COPYDATASTRUCT data{7, static_cast<DWORD>(text.size()), text.data()};
        SendResult status = SendMessageTimeout(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                               SMTO_NORMAL, 2000, &result);
        return status == SendResult::ok ? 100 + static_cast<int>(result) : static_cast<int>(status);
    }
    if (mode != "serve" || argc < 3)
        return 64;
    PeerWindow window;
    if (!window.Create("MessagePeer", argv[2]))
        return 65;
    AcceptFromOtherProcesses(window.m_hWnd, {peer::kEcho, peer::kHang, peer::kSendBack, peer::kRegistered,
                                             peer::kStartTimer, peer::kPostBack});
    return RunMessageLoop();
}
