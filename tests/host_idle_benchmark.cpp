// What the host costs while it only waits: its processor time over 30 s of real time against
// the emulator, with the frame scanning its meters, with every instrument window open as well
// (the DC source shares its hardware with the LF generator: all but it), and with the stop-watch
// polling, in percent of one core (counter "cpu_percent"). The aim is at most 0.3 % scanning,
// with the windows open or not, and 1 % with the stop-watch. Run with QT_QPA_PLATFORM=xcb (under
// Xvfb, say), the host's windows are shown on that X server; else the host runs headless.
#include "ProgramFixture.h"

#include "EmulatorOnCom.h"
#include "frame/InstrumentCommands.h"
#include "platform/clock.h"
#include "platform/ipc.h"
#include "platform/serial.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int64_t kSettleMs = 3000;
constexpr int64_t kMeasureMs = 30000;

// Opens every instrument window of the host but the DC source through its menu commands.
void OpenInstrumentWindows()
{
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    for (int i = WND_FACGEN; i < WND_COUNT; ++i)
        plat::PostMessage(frame, plat::WM_COMMAND, kInstrumentCommands[i].command, 0);
}

void HostIdle(benchmark::State& state)
{
    const bool stopwatch = state.range(0) != 0;
    const bool windows = state.range(1) != 0;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool shown = platform && std::string(platform) == "xcb";
    for (auto _ : state) {
        ProgramFixture world;
        if (shown)
            setenv("QT_QPA_PLATFORM", "xcb", 1);  // the world's programs would run headless
        EmulatorOnCom emulator;
        if (!emulator.StartOn("COM63")) {
            state.SkipWithError("no pseudo-terminal for the emulator");
            return;
        }
        plat::Process host = world.StartHost();
        if (stopwatch) {
            // Started at once by switching relay 0, stopped by input 3, which nothing closes.
            plat::Process check = world.StartCheck("watch.log", {"--send", "1274:1128:0", "--watch-request",
                                                                 "1:0:1:3:1", "--send", "1194:1128:0", "--send",
                                                                 "1274:1129:0"});
            if (!world.WaitForLine("watch.log", "ready", 20000)) {
                state.SkipWithError("the stop-watch did not start");
                return;
            }
        }
        if (windows)
            OpenInstrumentWindows();
        plat::RealSleep(kSettleMs);
        const double before = ProcessorSeconds(host.Id());
        const int64_t start = plat::RealMilliseconds();
        plat::RealSleep(kMeasureMs);
        const double used = ProcessorSeconds(host.Id()) - before;
        const double elapsed = double(plat::RealMilliseconds() - start) / 1000.0;
        state.counters["cpu_percent"] = 100.0 * used / elapsed;
    }
}

BENCHMARK(HostIdle)
    ->ArgNames({"stopwatch", "windows"})->Args({0, 0})->Args({0, 1})->Args({1, 0})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
