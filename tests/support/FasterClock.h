// The procedures' clock of a test, `factor` times as fast as real time while it lives. A sleep
// moves it by the whole time asked while taking only that fraction of it. A stall of the machine
// counts only as real time: on a loaded machine the wire's answer may take long in real time,
// and multiplied it would look like a time-out the program never meant. Window timers and the
// wire stay in real time (a host started with TimeScale() in $ZEMIL_TIME_SCALE scales its
// timers: FasterRun).
#pragma once

#include "TestTimeScale.h"
#include "platform/clock.h"
#include "platform/text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class FasterClock : public plat::Clock {
public:
    // Installed at real time's milliseconds, so that time goes on from about where it was.
    explicit FasterClock(double factor) : m_factor(factor), m_now(double(plat::RealMilliseconds()))
    {
        plat::InstallClock(this);
    }
    ~FasterClock() override { plat::InstallClock(nullptr); }
    FasterClock(const FasterClock&) = delete;
    FasterClock& operator=(const FasterClock&) = delete;

    // The factor as $ZEMIL_TIME_SCALE writes it.
    std::string TimeScale() const { return plat::Format("%g", 1.0 / m_factor); }

    int64_t Now() override
    {
        std::lock_guard lock(m_mutex);
        return int64_t(Advance());
    }
    void Sleep(int64_t ms) override
    {
        double start;
        {
            std::lock_guard lock(m_mutex);
            start = Advance();
        }
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(double(ms) / m_factor));
        std::lock_guard lock(m_mutex);
        m_now = std::max(Advance(), start + double(ms));
    }

private:
    // Above this much real time between two looks at the clock the machine stalled.
    static constexpr double kStallMs = 20.0;

    // Moves the clock by the real time since the last look, sped up unless it was a stall.
    double Advance()
    {
        const auto now = std::chrono::steady_clock::now();
        const double real = std::chrono::duration<double, std::milli>(now - m_last).count();
        m_last = now;
        m_now += std::min(real * m_factor, real + kStallMs);
        return m_now;
    }

    double m_factor;
    std::mutex m_mutex;
    double m_now;
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

// While it lives, the procedures of the process and of the host that it starts meanwhile (through
// $ZEMIL_TIME_SCALE) run `factor` times as fast.
class FasterRun {
public:
    explicit FasterRun(int factor) : m_clock(factor), m_scale(m_clock.TimeScale().c_str()) {}

private:
    FasterClock m_clock;
    TestTimeScale m_scale;
};
