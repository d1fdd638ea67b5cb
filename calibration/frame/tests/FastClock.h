// A platform clock for the calibrations' long waits. It runs `factor` times faster than real
// time, and a sleep moves it by the whole time asked while taking only that fraction of it. A
// stall of the machine counts only as real time: on a loaded machine the wire's answer may take
// long in real time, and multiplied it would look like a time-out the program never meant.
// Timers and the wire stay in real time.
#pragma once

#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace calibtest {

class FastClock : public plat::Clock {
public:
    explicit FastClock(double factor) : m_factor(factor) { plat::InstallClock(this); }
    ~FastClock() override { plat::InstallClock(nullptr); }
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
    double m_now = 0.0;
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

}  // namespace calibtest
