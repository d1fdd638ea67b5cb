// Round trips of messages: a send to a window of another process, a post to a window of
// another thread that posts back, and a send between threads of one process; beside them, as the
// machine's yardstick, a byte sent to another process over a bare Unix socket and sent back (two
// wake-ups of a sleeping thread, which the platform's send cannot undercut), each side asleep in
// read() or, as an event loop sleeps, in poll(). The two round trips
// between processes count, per round trip, the processor time and the context switches of both
// processes, every thread of each (the kernel's own counts), which a loaded machine disturbs less
// than the time.
#include "PeerProcess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <poll.h>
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

// Processor time and context switches of a process so far, summed over its threads.
struct ProcessCounts {
    double cpuNs = 0;
    double switches = 0;
};

ProcessCounts CountsOf(pid_t pid)
{
    ProcessCounts counts;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns)
            counts.cpuNs += ns;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                counts.switches += std::stod(line.substr(line.find(':') + 1));
    }
    return counts;
}

ProcessCounts CountsOf(pid_t one, pid_t other)
{
    ProcessCounts a = CountsOf(one), b = CountsOf(other);
    return {a.cpuNs + b.cpuNs, a.switches + b.switches};
}

// Runs the round trips of the benchmark's loop and reports the counts of both processes.
template <typename RoundTrip>
void CountedRoundTrips(benchmark::State& state, pid_t peer, RoundTrip roundTrip)
{
    const ProcessCounts before = CountsOf(getpid(), peer);
    for (auto _ : state)
        if (!roundTrip())
            return state.SkipWithError("the peer ended");
    const ProcessCounts after = CountsOf(getpid(), peer);
    const double trips = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["both_cpu_us"] = (after.cpuNs - before.cpuNs) / 1000 / trips;
    state.counters["switches"] = (after.switches - before.switches) / trips;
}

void CrossProcessSend(benchmark::State& state)
{
    msgtest::PeerProcess process({"serve", "benchmark"}, "1");
    HWND peerWindow = msgtest::FindPeer("benchmark");
    if (!peerWindow)
        return state.SkipWithError("no peer window");
    WPARAM i = 0;
    CountedRoundTrips(state, process.Pid(), [&] {
        ++i;
        return SendMessage(peerWindow, peer::kEcho, i) == LRESULT(i + 1);
    });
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

// Reads one byte, after waiting for it in poll() when `polled`: the two ways a thread sleeps on
// a socket (an event loop polls).
bool ReadByte(int socket, char& byte, bool polled)
{
    pollfd readable{socket, POLLIN, 0};
    if (polled && poll(&readable, 1, -1) != 1)
        return false;
    return read(socket, &byte, 1) == 1;
}

void BareSocketRoundTrip(benchmark::State& state)
{
    const bool polled = state.range(0) != 0;
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return state.SkipWithError("no socket pair");
    const pid_t echo = fork();
    if (echo == 0) {
        close(pair[0]);
        char byte;
        while (ReadByte(pair[1], byte, polled) && write(pair[1], &byte, 1) == 1) {
        }
        _exit(0);
    }
    close(pair[1]);
    char byte = 0;
    CountedRoundTrips(state, echo, [&] { return write(pair[0], &byte, 1) == 1 && ReadByte(pair[0], byte, polled); });
    close(pair[0]);
    waitpid(echo, nullptr, 0);
}

BENCHMARK(CrossProcessSend)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(InProcessPostRoundTrip)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(InProcessSendBetweenThreads)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSocketRoundTrip)->ArgName("polled")->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
