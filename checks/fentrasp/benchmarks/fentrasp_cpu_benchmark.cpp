// What Fentrasp costs the processor against the real host on the emulated transmitter: over 10 s
// of real time with the program open and no check (idle), with check 141's stop-watch armed for
// commands whose relays never answer (the page polls the host for the result), and with check
// 150's worker reading the LF multimeter. Counters in percent of one core: "program_percent" the
// program's own threads (its window's thread and the worker, the emulator's threads apart),
// "host_percent" the host's process. The harness waits asleep in the event loop, so that its own
// wake-ups are not counted as the program's.
#include "CommandDialogs.h"
#include "FentraspApp.h"
#include "PageProv113.h"
#include "PageProv202.h"
#include "ProgramOnHost.h"
#include "ThreadClocks.h"

#include "Wait.h"
#include "platform/clock.h"

#include <benchmark/benchmark.h>

#include <set>
#include <unistd.h>

namespace {

constexpr int64_t kSettleMs = 2000;
// At least this long: a page's wait holds the loop, the percent is over the real time passed.
constexpr int64_t kMeasureMs = 10000;

struct FentraspProgram {
    using App = fentrasp::CFentraspApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "dodo-duvu-tx", .protocolFile = "a.Fentrasp", .programCells = {}, .nWaitMs = 20000, .nStartButton = 0};
    }
};

enum class Load { idle, stopwatchPolls, workerReads };

class CpuRun : public CProgramOnHost<FentraspProgram> {
public:
    // Processor percent of the program's threads and of the host over the measuring time.
    std::pair<double, double> Measure()
    {
        Pump(kSettleMs);
        const ThreadClocks before = ThreadClocks::Now();
        const double hostBefore = ProcessorSeconds(m_host.Id());
        const int64_t start = plat::RealMilliseconds();
        Pump(kMeasureMs);
        const ThreadClocks after = ThreadClocks::Now();
        const double seconds = double(plat::RealMilliseconds() - start) / 1000.0;
        // The window's thread and those the check started (the worker), not the emulator's.
        std::set<pid_t> program = {pid_t(gettid())};
        for (pid_t id : ThreadClocks::Ids())
            if (!m_idleThreads.count(id))
                program.insert(id);
        const double spent = after.Spent(before, program) + after.SpentByTransient(before);
        return {100.0 * spent / seconds, 100.0 * (ProcessorSeconds(m_host.Id()) - hostBefore) / seconds};
    }
    // The window's thread asleep in its event loop for ms, woken only by the program's own
    // events: no look of the harness's counts against the program.
    static void Pump(int64_t ms) { halvorsk::Wait(double(ms) / 1000.0); }
    std::string Played(Load load, std::pair<double, double>& percent)
    {
        m_idleThreads = ThreadClocks::Ids();
        if (load == Load::idle) {
            percent = Measure();
            return "";
        }
        std::string error = "the sheet did not open";
        AnswerBoxes(20);
        RunFromTree(load == Load::stopwatchPolls ? 141 : 150, [&](plat::CPropertySheet& sheet) {
            CCheckPage* page = load == Load::stopwatchPolls ? static_cast<CCheckPage*>(ShowPage<fentrasp::CPageProv113>(sheet))
                                                            : ShowPage<fentrasp::CPageProv202>(sheet);
            if (!page)
                return;
            if (load == Load::stopwatchPolls) {
                // Every command: no section selected, no relay pulses; 5 s a command.
                for (int box = fentrasp::kFirstCommandBox; box < fentrasp::kFirstCommandBox + 15; ++box) {
                    page->CheckDlgButton(box, 1);
                    page->SendCommand(plat::UINT(box));
                }
            }
            page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
            if (!page->IsRunning()) {
                error = "the check did not start";
                return;
            }
            percent = Measure();
            error = page->IsRunning() ? "" : "the check stopped early";
            if (page->IsRunning())
                page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        });
        return error;
    }

private:
    std::set<pid_t> m_idleThreads;  // the threads with the program open and no check
};

void ProgramCpu(benchmark::State& state)
{
    const Load load = Load(state.range(0));
    for (auto _ : state) {
        CpuRun run;
        if (const std::string error = run.Start("COM271"); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::pair<double, double> percent{};
        if (const std::string error = run.Played(load, percent); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["program_percent"] = percent.first;
        state.counters["host_percent"] = percent.second;
    }
}
BENCHMARK(ProgramCpu)->ArgName("load")->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

