// A check page of a program in this process started with its button and served until it stops
// by itself, and what the run cost: its real time, the program's processor time over it (the
// window's thread and those started in the run; the emulator's were there before) and the time
// the run's exchanges take on the instrument's wire. The wait looks only after this thread's
// events, so that it adds nothing to the processor time it measures.
#pragma once

#include "ProgramFixture.h"
#include "ThreadClocks.h"
#include "WireTime.h"

#include "emulator/Emulator.h"

#include <set>
#include <unistd.h>

struct CheckPageRun {
    bool ended = false;      // the page stopped by itself within the four minutes
    int64_t runMs = 0;       // the button to the page's own stop, real time
    double softwareS = 0.0;  // the program's processor seconds, its threads'
    double wireS = 0.0;      // the run's exchanges on the instrument's wire
};

// `eachWake` is called after each of the thread's events while the page runs.
template <class Page, typename EachWake>
CheckPageRun PlayPageToEnd(Page& page, int button, CEmulator& emulator, EachWake eachWake)
{
    CheckPageRun run;
    const std::set<pid_t> before = ThreadClocks::Ids();
    const ThreadClocks clocks = ThreadClocks::Now();
    const size_t logged = emulator.Model().Log().size();
    const int64_t start = plat::RealMilliseconds();
    page.SendCommand(plat::UINT(button));
    run.ended = WaitWithEvents([&] {
        eachWake();
        return !page.IsRunning();
    }, 240000, EventWaitLooks::never);
    run.runMs = plat::RealMilliseconds() - start;
    const ThreadClocks end = ThreadClocks::Now();
    std::set<pid_t> program = {pid_t(gettid())};
    for (pid_t id : ThreadClocks::Ids())
        if (!before.count(id))
            program.insert(id);
    run.softwareS = end.Spent(clocks, program) + end.SpentByTransient(clocks);
    run.wireS = WireSeconds(emulator, logged);
    return run;
}
