// Round trips of messages: a send to a window of another process, a post to a window of
// another thread that posts back, and a send between threads of one process; beside them, as the
// machine's yardstick, a byte sent to another process over a bare Unix socket and sent back (two
// wake-ups of a sleeping thread, which the platform's send cannot undercut).
#include "PeerProcess.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plat;
using msgtest::TestWindow;

namespace {

// A window on another thread that answers kEcho and posts kAnswer back to wParam.
plat::LRESULT Echo(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == peer::kAnswer)
        PostMessage(static_cast<HWND>(wParam), peer::kAnswer, 0);
    return lParam + 1;
}

void CrossProcessSend(benchmark::State& state)
{
    msgtest::PeerProcess process({"serve", "benchmark"}, "1");
    HWND peerWindow = msgtest::FindPeer("benchmark");
    if (!peerWindow)
        return state.SkipWithError("no peer window");
    WPARAM i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(peerWindow, peer::kEcho, ++i));
}

void InProcessPostRoundTrip(benchmark::State& state)
{
    msgtest::WindowThread echo(Echo);
    bool back = false;
    TestWindow own([&](UINT, WPARAM, LPARAM) { return back = true, LRESULT{0}; });
    own.Create("Benchmark", "own");
    for (auto _ : state) {
        back = false;
        PostMessage(echo.window.m_hWnd, peer::kAnswer, own.m_hWnd);
        while (!back)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void InProcessSendBetweenThreads(benchmark::State& state)
{
    msgtest::WindowThread echo(Echo);
    LPARAM i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(echo.window.m_hWnd, peer::kEcho, 0, ++i));
}

void BareSocketRoundTrip(benchmark::State& state)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return state.SkipWithError("no socket pair");
    const pid_t echo = fork();
    if (echo == 0) {
        close(pair[0]);
        char byte;
        while (read(pair[1], &byte, 1) == 1 && write(pair[1], &byte, 1) == 1) {
        }
        _exit(0);
    }
    close(pair[1]);
    char byte = 0;
    for (auto _ : state) {
        if (write(pair[0], &byte, 1) != 1 || read(pair[0], &byte, 1) != 1) {
            state.SkipWithError("the echo ended");
            break;
        }
    }
    close(pair[0]);
    waitpid(echo, nullptr, 0);
}

BENCHMARK(CrossProcessSend)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(InProcessPostRoundTrip)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(InProcessSendBetweenThreads)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSocketRoundTrip)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
