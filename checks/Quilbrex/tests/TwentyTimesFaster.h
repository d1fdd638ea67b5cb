// The procedures' time five times as fast as real time, as $ZEMIL_TIME_SCALE 0.2 makes it, even
// when an earlier test of the process fixed the scale at 1 (it is read once). The host, started
// with the variable set, runs as fast.
#pragma once

#include "platform/clock.h"

#include <chrono>
#include <thread>

class FiveTimesFaster : public plat::Clock {
public:
    int64_t Now() override { return plat::RealMilliseconds() * 5; }
    // In microseconds, as the scaled clock sleeps: a wait's 1 ms turns must not spin.
    void Sleep(int64_t ms) override { std::this_thread::sleep_for(std::chrono::microseconds(ms * 200)); }
};
