// Host start-up until its main window is published (offscreen), then a kill; every round
// starts as the first host again.
#include "ProgramFixture.h"

#include <benchmark/benchmark.h>

static void BM_HostStartUntilMainWindow(benchmark::State& state)
{
    ProgramFixture world;
    for (auto _ : state) {
        plat::Process host = world.StartHost();
        state.PauseTiming();
        if (!host.IsRunning())
            state.SkipWithError("the host did not publish its window");
        host.Kill();
        host.Wait();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HostStartUntilMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
