// Host start-up against the emulator until its main window is published (offscreen) or until
// its first status read, then a kill; every round starts as the first host again. And the
// host's processor time while it scans an idle instrument.
#include "ProgramFixture.h"

#include "EmulatorOnCom.h"
#include "platform/clock.h"
#include "platform/serial.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

constexpr uint8_t kStatus = 27;

// Waits up to 10 s of real time for the next status read; false when none came.
bool WaitForStatusRead(EmulatorOnCom& emulator, size_t before)
{
    int64_t deadline = plat::RealMilliseconds() + 10000;
    while (emulator.CountCommands(kStatus) <= before) {
        if (plat::RealMilliseconds() > deadline)
            return false;
        plat::RealSleep(1);
    }
    return true;
}

// A world with the emulator on a pseudo-terminal named COM45 and the host's link set to it.
struct EmulatedWorld {
    ProgramFixture world;
    EmulatorOnCom emulator;
    bool ok = emulator.StartOn("COM45");
};

}  // namespace

// Start until the main window is published (argument 0), or until the first status read of
// the scanning reaches the emulator (1).
static void BM_HostStart(benchmark::State& state)
{
    EmulatedWorld w;
    bool untilReading = state.range(0) == 1;
    for (auto _ : state) {
        size_t before = w.emulator.CountCommands(kStatus);
        plat::Process host = w.world.StartHost({}, !untilReading);
        bool reached = untilReading ? WaitForStatusRead(w.emulator, before) : host.IsRunning();
        state.PauseTiming();
        if (!reached)
            state.SkipWithError(untilReading ? "the host never scanned" : "the host did not publish its window");
        host.Kill();
        host.Wait();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HostStart)->ArgName("until_reading")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Processor time per second of a host that scans an instrument with nothing switched on.
static void BM_HostIdleScanningProcessorLoad(benchmark::State& state)
{
    EmulatedWorld w;
    EmulatorOnCom& emulator = w.emulator;
    plat::Process host = w.world.StartHost({}, false);
    if (!w.ok || !WaitForStatusRead(emulator, 0)) {
        state.SkipWithError("the host never scanned");
        return;
    }
    double cpu = 0.0, wall = 0.0;
    size_t reads = emulator.CountCommands(kStatus);
    for (auto _ : state) {
        double cpu0 = ProcessorSeconds(host.Id());
        int64_t t0 = plat::RealMilliseconds();
        plat::RealSleep(2000);
        cpu += ProcessorSeconds(host.Id()) - cpu0;
        wall += double(plat::RealMilliseconds() - t0) / 1000.0;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["status_reads_per_s"] = double(emulator.CountCommands(kStatus) - reads) / wall;
    host.Kill();
    host.Wait();
}
BENCHMARK(BM_HostIdleScanningProcessorLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
