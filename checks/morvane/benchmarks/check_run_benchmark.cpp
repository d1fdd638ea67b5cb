// The run time of two of Morvane's checks from its tree against the real host on the emulator with
// the ПВЗ-90 profile, at the time scale of the end-to-end tests ($ZEMIL_TIME_SCALE when set): check
// 140 (the receiver's sensitivity, a level search) and check 143 (the line filter's attenuation, a
// frequency sweep). Each gives the time from Start to the page's own stop, the time the same run
// takes at scale 1, and the program's processor time over the run beside the time its exchanges
// take on the wire, whose ratio is to stay at most 0.05.
#include "Check140Run.h"

#include "PageProv132.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr char kTestScale[] = "0.2";

void Report(benchmark::State& state, int64_t runMs, double softwareS, double wireS)
{
    state.SetIterationTime(double(runMs) / 1000.0);
    state.counters["run_s"] = double(runMs) / 1000.0;
    state.counters["unscaled_s"] = double(runMs) / 1000.0 / plat::TimeScale();
    state.counters["time_scale"] = plat::TimeScale();
    state.counters["software_s"] = softwareS;
    state.counters["wire_s"] = wireS;
}

void Check140(benchmark::State& state)
{
    setenv("ZEMIL_TIME_SCALE", kTestScale, 0);
    for (auto _ : state) {
        Check140Run run;
        const Check140Result result = run.Run("COM65");
        if (!result.error.empty())
            return state.SkipWithError(result.error.c_str());
        Report(state, result.runMs, result.softwareS, result.wireS);
    }
}

// One way across 100 kHz (the header's transmitting frequency), the selective voltmeter retuned at
// every point.
void Check143(benchmark::State& state)
{
    setenv("ZEMIL_TIME_SCALE", kTestScale, 0);
    for (auto _ : state) {
        MorvaneOnHost morvane;
        const std::string error = morvane.Start("COM67", [](ProtocolData& t) { SetProtocolValue(t, 2, 8, "100"); });
        if (!error.empty())
            return state.SkipWithError(error.c_str());
        if (!morvane.Select("ЛФ затухание"))
            return state.SkipWithError("the profile has no line filter");
        CheckPageRun run;
        morvane.RunFromTree(143, [&](plat::CPropertySheet& sheet) {
            if (auto* page = MorvaneOnHost::ShowPage<morvane::CPageProv132>(sheet))
                run = PlayPageToEnd(*page, morvane::CPageProv132::IDC_ONE_WAY, morvane.Emulator(), [] {});
        });
        if (!run.ended)
            return state.SkipWithError("the sweep did not end");
        Report(state, run.runMs, run.softwareS, run.wireS);
    }
}

BENCHMARK(Check140)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Check143)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
