/*
 * Reads processor clocks into a snapshot, one value for each live thread and one for the whole
 * process, and works out spent time from two snapshots. Now() is called before and after a run,
 * and the later snapshot is asked with the earlier one as its argument.
 */
#include "ThreadClocks.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <time.h>

namespace {

double Seconds(clockid_t clock)
{
    timespec t{};
    if (clock_gettime(clock, &t) != 0)
        return 0.0;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadClocks::Of(pid_t tid)
{
    // The kernel's clock of one thread, as the C library makes it for pthread_getcpuclockid:
    // the thread id inverted, with the per-thread and scheduler-time bits.
    constexpr clockid_t kPerThreadSchedClock = 6;
    // For tid 1000 the inverted id is -1001, shifted it is -8008, and with the low bits set to 6
    // the clock id is -8002.
    return Seconds(static_cast<clockid_t>((~static_cast<unsigned>(tid)) << 3) | kPerThreadSchedClock);
}

std::set<pid_t> ThreadClocks::Ids()
{
    std::set<pid_t> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error))
        ids.insert(static_cast<pid_t>(std::stol(entry.path().filename().string())));
    return ids;
}

ThreadClocks ThreadClocks::Now()
{
    ThreadClocks clocks;
    for (pid_t tid : Ids())
        clocks.live[tid] = Of(tid);
    clocks.process = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    return clocks;
}

double ThreadClocks::Spent(const ThreadClocks& before, const std::set<pid_t>& threads) const
{
    double spent = 0.0;
    for (pid_t tid : threads) {
        auto start = before.live.find(tid), end = live.find(tid);
        // A thread missing from either snapshot has no difference to take and adds nothing.
        if (start != before.live.end() && end != live.end())
            spent += end->second - start->second;
    }
    return spent;
}

double ThreadClocks::SpentByTransient(const ThreadClocks& before) const
{
    double lived = 0.0;
    for (const auto& [tid, end] : live)
        if (auto start = before.live.find(tid); start != before.live.end())
            lived += end - start->second;
    // What the survivors did not spend belongs to the others: if the process went from 5 s to 8 s
    // and its one surviving thread from 1 s to 3 s, 1 s is left.
    return process - before.process - lived;
}
