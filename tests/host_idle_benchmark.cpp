// What the host costs while it only waits: its processor time over 30 s of real time against
// the emulator, with the frame scanning its meters, and with the stop-watch polling as well, in
// percent of one core (counter "cpu_percent"). Before the pane and the window list were spared
// their per-tick work it took 1.1 to 2 % scanning and 42 to 46 % with the stop-watch; the aim
// is at most 0.3 %, and no more with the stop-watch than without.
#include "ProgramFixture.h"

#include "EmulatorOnCom.h"
#include "platform/clock.h"
#include "platform/serial.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int64_t kSettleMs = 3000;
constexpr int64_t kMeasureMs = 30000;

void HostIdle(benchmark::State& state)
{
    const bool stopwatch = state.range(0) != 0;
    for (auto _ : state) {
        ProgramFixture world;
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
        plat::RealSleep(kSettleMs);
        const double before = ProcessorSeconds(host.Id());
        const int64_t start = plat::RealMilliseconds();
        plat::RealSleep(kMeasureMs);
        const double used = ProcessorSeconds(host.Id()) - before;
        const double elapsed = double(plat::RealMilliseconds() - start) / 1000.0;
        state.counters["cpu_percent"] = 100.0 * used / elapsed;
    }
}

BENCHMARK(HostIdle)->ArgName("stopwatch")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
