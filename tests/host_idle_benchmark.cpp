// What the host costs while it only waits, in percent of one core (counter "cpu_percent"), its
// processor time over 10 s of real time against the emulator: with the frame scanning its meters,
// with all eight instrument windows open as well (counter "windows" counts the host's top-level
// windows they added), and with the stop-watch polling. Beside them their floors, measured in this
// process the same way: one exchange over a bare pseudo-terminal every 75 ms (the frame's
// scanning step) and every 10 ms (the stop-watch's poll), paced by a plain C loop and by an empty
// Qt event loop; the Qt loop making the exchanges the host's timers make (FloorLine), its reads
// bounded in time as the link's are: the floor of the host's own traffic; and that loop changing
// a dot of its window at each scanning step as well, in the least way Qt allows (BareDot), as the
// host's status pane must: the floor of what the host has to do. The aims, as ratios measured in
// one run: the idle host, windows open or not, and the stop-watch host at most 1.2 times the
// floor of what each has to do. Run with QT_QPA_PLATFORM=xcb (under Xvfb, say), the host's
// windows and the Qt loop's window are shown on that X server; else everything runs headless.
#include "BareDot.h"
#include "ProgramFixture.h"
#include "PtyEcho.h"

#include "EmulatorOnCom.h"
#include "include/InstrumentCommands.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/window.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int64_t kSettleMs = 3000;
constexpr int64_t kMeasureMs = 10000;
constexpr int64_t kWindowsWaitMs = 20000;

bool Shown()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform && std::string(platform) == "xcb";
}

int TopLevelWindowsOf(pid_t process)
{
    struct Count {
        plat::DWORD pid;
        int windows;
    } count{plat::DWORD(process), 0};
    plat::EnumWindows(
        [](plat::HWND hwnd, plat::LPARAM lParam) -> plat::BOOL {
            auto* count = reinterpret_cast<Count*>(lParam);
            plat::DWORD owner = 0;
            plat::GetWindowThreadProcessId(hwnd, &owner);
            count->windows += owner == count->pid ? 1 : 0;
            return plat::TRUE;
        },
        reinterpret_cast<plat::LPARAM>(&count));
    return count.windows;
}

// Opens all eight instrument windows of the host as a device program does, with each window's
// command message and CMD_OPEN_WINDOW (the menu commands are the host's own, refused from
// outside); how many top-level windows the host gained once all are there or time runs out.
int OpenInstrumentWindows(pid_t host)
{
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    const int before = TopLevelWindowsOf(host);
    for (const InstrumentCommand& window : kInstrumentCommands)
        plat::PostMessage(frame, window.message, CMD_OPEN_WINDOW, 0);
    const int64_t end = plat::RealMilliseconds() + kWindowsWaitMs;
    while (TopLevelWindowsOf(host) < before + WND_COUNT && plat::RealMilliseconds() < end)
        plat::RealSleep(100);
    return TopLevelWindowsOf(host) - before;
}

// The processor percent of `process` over the measuring time, the settling time passed first.
double PercentOver(pid_t process)
{
    plat::RealSleep(kSettleMs);
    const double before = ProcessorSeconds(process);
    const int64_t start = plat::RealMilliseconds();
    plat::RealSleep(kMeasureMs);
    const double used = ProcessorSeconds(process) - before;
    return 100.0 * used / (double(plat::RealMilliseconds() - start) / 1000.0);
}

void HostIdle(benchmark::State& state)
{
    const bool stopwatch = state.range(0) != 0;
    const bool windows = state.range(1) != 0;
    const bool shown = Shown();  // before the world makes its programs headless
    for (auto _ : state) {
        ProgramFixture world;
        if (shown)
            setenv("QT_QPA_PLATFORM", "xcb", 1);  // the world's programs would run headless
        EmulatorOnCom emulator;
        if (!emulator.StartOn("COM63"))
            return state.SkipWithError("no pseudo-terminal for the emulator");
        plat::Process host = world.StartHost();
        if (stopwatch) {
            // Started at once by switching relay 0, stopped by input 3, which nothing closes.
            plat::Process check = world.StartCheck("watch.log", {"--send", "1274:1128:0", "--watch-request",
                                                                 "1:0:1:3:1", "--send", "1194:1128:0", "--send",
                                                                 "1274:1129:0"});
            if (!world.WaitForLine("watch.log", "ready", 20000))
                return state.SkipWithError("the stop-watch did not start");
        }
        if (windows) {
            const int open = OpenInstrumentWindows(host.Id());
            state.counters["windows"] = open;
            if (open < WND_COUNT)
                return state.SkipWithError("not every instrument window opened");
        }
        state.counters["cpu_percent"] = PercentOver(host.Id());
    }
}

// What a floor's loop puts on the line at each tick: one byte each way with a read that sleeps
// until it comes (the bare floor), or the host's own exchanges with their reads bounded in time:
// the status (4 bytes for 10) every 75 ms; with the eight windows open also their meters' scan
// steps, two, one and two more short exchanges (4 bytes for 2) in turn; with the stop-watch
// polling a short exchange every 10 ms and the status every 75 ms between them.
class FloorLine {
public:
    enum Traffic { bareByte = 0, hostIdle = 1, hostWithWindows = 2 };

    FloorLine(Traffic traffic, int periodMs)
        : m_traffic(traffic),
          m_periodMs(periodMs),
          m_status(traffic == bareByte ? 1 : 4, traffic == bareByte ? 1 : 10, PtyEcho::Partner::process,
                   traffic == bareByte ? PtyEcho::Reading::blocking : PtyEcho::Reading::timed),
          m_short(4, 2, PtyEcho::Partner::process, PtyEcho::Reading::timed)
    {
    }
    bool IsOpen() const { return m_status.IsOpen() && m_short.IsOpen(); }
    // One tick's exchanges; whether it was a scanning step's (the status exchanged).
    bool Tick()
    {
        constexpr int kScanMs = 75;
        constexpr int kScanSteps[3] = {2, 1, 2};
        const int64_t tick = m_tick++;
        if (m_traffic == bareByte) {
            m_status.Exchange();
            return true;
        }
        if (m_periodMs < kScanMs) {
            m_short.Exchange();
            if (tick * m_periodMs / kScanMs == (tick + 1) * m_periodMs / kScanMs)
                return false;
        } else {
            for (int step = 0; m_traffic == hostWithWindows && step < kScanSteps[tick % 3]; ++step)
                m_short.Exchange();
        }
        m_status.Exchange();
        return true;
    }

private:
    Traffic m_traffic;
    int m_periodMs;
    PtyEcho m_status;
    PtyEcho m_short;
    int64_t m_tick = 0;
};

// The floors' loops: one tick each period, measured over the measuring time; `scanned` after
// each scanning step.
using Scanned = std::function<void()>;

void CLoop(FloorLine& line, int periodMs, int64_t measureMs, const Scanned&)
{
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (int64_t tick = 0; tick < measureMs / periodMs; ++tick) {
        next.tv_nsec += long(periodMs) * 1000000L;
        next.tv_sec += next.tv_nsec / 1000000000L;
        next.tv_nsec %= 1000000000L;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        line.Tick();
    }
}

void QtLoop(FloorLine& line, int periodMs, int64_t measureMs, const Scanned& scanned)
{
    QEventLoop loop;
    QTimer pace;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (line.Tick() && scanned)
            scanned();
    });
    pace.start(periodMs);
    QTimer::singleShot(std::chrono::milliseconds(measureMs), &loop, &QEventLoop::quit);
    loop.exec();
}

double ProcessSeconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) * 1e-9;
}

void PacedFloor(benchmark::State& state)
{
    const bool qt = state.range(0) != 0;
    const int periodMs = int(state.range(1));
    const auto traffic = FloorLine::Traffic(state.range(2));
    const bool dot = qt && state.range(3) != 0;
    for (auto _ : state) {
        FloorLine line(traffic, periodMs);
        if (!line.IsOpen())
            return state.SkipWithError("no pseudo-terminal");
        QWidget window;  // what a shown Qt program has at the least
        if ((qt && Shown()) || dot) {
            window.resize(320, 200);
            window.show();
            QCoreApplication::processEvents();
        }
        BareDot changing(window);
        const Scanned scanned = dot ? Scanned([&changing] { changing.Change(); }) : Scanned();
        auto run = qt ? QtLoop : CLoop;
        run(line, periodMs, kSettleMs, scanned);
        const double before = ProcessSeconds();
        const int64_t start = plat::RealMilliseconds();
        run(line, periodMs, kMeasureMs, scanned);
        const double used = ProcessSeconds() - before;
        state.counters["cpu_percent"] = 100.0 * used / (double(plat::RealMilliseconds() - start) / 1000.0);
    }
}

// Each host beside the floor of what it has to do, run one after the other so that they see
// much the same load; then the lesser floors.
BENCHMARK(HostIdle)->ArgNames({"stopwatch", "windows"})->Args({0, 0})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PacedFloor)->ArgNames({"qt", "period_ms", "line", "dot"})->Args({1, 75, 1, 1})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HostIdle)->ArgNames({"stopwatch", "windows"})->Args({0, 1})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PacedFloor)->ArgNames({"qt", "period_ms", "line", "dot"})->Args({1, 75, 2, 1})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HostIdle)->ArgNames({"stopwatch", "windows"})->Args({1, 0})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PacedFloor)->ArgNames({"qt", "period_ms", "line", "dot"})->Args({1, 10, 1, 1})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PacedFloor)
    ->ArgNames({"qt", "period_ms", "line", "dot"})->Args({0, 75, 0, 0})->Args({1, 75, 0, 0})->Args({0, 10, 0, 0})
    ->Args({1, 10, 0, 0})->Args({1, 75, 1, 0})->Args({1, 75, 2, 0})->Args({1, 10, 1, 0})->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
