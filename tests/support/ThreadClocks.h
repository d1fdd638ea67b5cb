// The processor time of this process's threads, each from its own clock, and of the process as
// a whole (which keeps the time of threads that have ended): what a benchmark splits between the
// threads that lived through a run and those that came and went in it.
#pragma once

#include <map>
#include <set>
#include <sys/types.h>

struct ThreadClocks {
    double process = 0.0;          // seconds, every thread so far
    std::map<pid_t, double> live;  // seconds, by thread id

    // The clocks now.
    static ThreadClocks Now();
    // The ids of this process's threads now.
    static std::set<pid_t> Ids();
    // The processor seconds of one thread of this process; 0 for one that has ended.
    static double Of(pid_t tid);

    // Seconds spent since `before` by those of `threads` that were alive at both readings.
    double Spent(const ThreadClocks& before, const std::set<pid_t>& threads) const;
    // Seconds spent since `before` by the threads started or ended in between.
    double SpentByTransient(const ThreadClocks& before) const;
};
