// The run time of check 140 from Morvane's tree against the real host on the emulator with the
// ПВЗ-90 profile, at the time scale of the end-to-end test ($ZEMIL_TIME_SCALE when set): the
// time from Start to the page's own stop, and the time the same run takes at scale 1; the
// program's processor time over the run beside the time its exchanges take on the wire, whose
// ratio is to stay at most 0.05.
#include "Check140Run.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr char kTestScale[] = "0.2";

void Check140(benchmark::State& state)
{
    setenv("ZEMIL_TIME_SCALE", kTestScale, 0);
    for (auto _ : state) {
        Check140Run run;
        const Check140Result result = run.Run("COM65");
        if (!result.error.empty()) {
            state.SkipWithError(result.error.c_str());
            return;
        }
        state.SetIterationTime(double(result.runMs) / 1000.0);
        state.counters["run_s"] = double(result.runMs) / 1000.0;
        state.counters["unscaled_s"] = double(result.runMs) / 1000.0 / plat::TimeScale();
        state.counters["time_scale"] = plat::TimeScale();
        state.counters["software_s"] = result.softwareS;
        state.counters["wire_s"] = result.wireS;
    }
}
BENCHMARK(Check140)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
