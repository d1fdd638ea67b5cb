// The procedures' time `factor` times as fast as real time, as $ZEMIL_TIME_SCALE TimeScale()
// makes it, even when an earlier test of the process fixed the scale at 1 (it is read once). The
// host, started with the variable set to TimeScale(), runs as fast. A page's wait for a reading
// must still outlast the meter's cycle in real time: twenty times for the 33 ms metering time,
// five times for 100 ms.
#pragma once

#include "platform/clock.h"
#include "platform/text.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

class FasterClock : public plat::Clock {
public:
    explicit FasterClock(int factor) : m_factor(factor) {}

    std::string TimeScale() const { return plat::Format("%g", 1.0 / m_factor); }
    int64_t Now() override { return plat::RealMilliseconds() * m_factor; }
    // In microseconds, as the scaled clock sleeps: a wait's 1 ms turns must not spin.
    void Sleep(int64_t ms) override { std::this_thread::sleep_for(std::chrono::microseconds(ms * 1000 / m_factor)); }

private:
    int m_factor;
};

// While it lives, the procedures of the process and of the host that it starts meanwhile run
// `factor` times as fast.
class FasterRun {
public:
    explicit FasterRun(int factor) : m_clock(factor)
    {
        setenv("ZEMIL_TIME_SCALE", m_clock.TimeScale().c_str(), 1);
        plat::InstallClock(&m_clock);
    }
    ~FasterRun()
    {
        plat::InstallClock(nullptr);
        unsetenv("ZEMIL_TIME_SCALE");
    }

private:
    FasterClock m_clock;
};
