// The procedures' time twenty times as fast as real time, as $ZEMIL_TIME_SCALE kTimeScale makes
// it, even when an earlier test of the process fixed the scale at 1 (it is read once). The host,
// started with the variable set to kTimeScale, runs as fast.
#pragma once

#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <thread>

class TwentyTimesFaster : public plat::Clock {
public:
    static constexpr const char* kTimeScale = "0.05";

    int64_t Now() override { return plat::RealMilliseconds() * 20; }
    // In microseconds, as the scaled clock sleeps: a wait's 1 ms turns must not spin.
    void Sleep(int64_t ms) override { std::this_thread::sleep_for(std::chrono::microseconds(ms * 50)); }
};

// While it lives, the procedures of the process and of the host that it starts meanwhile run
// twenty times as fast.
class TwentyTimesFasterRun {
public:
    TwentyTimesFasterRun()
    {
        setenv("ZEMIL_TIME_SCALE", TwentyTimesFaster::kTimeScale, 1);
        plat::InstallClock(&m_clock);
    }
    ~TwentyTimesFasterRun()
    {
        plat::InstallClock(nullptr);
        unsetenv("ZEMIL_TIME_SCALE");
    }

private:
    TwentyTimesFaster m_clock;
};
