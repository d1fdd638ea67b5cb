// A platform clock that runs faster than real time, so that the calibration's waits of seconds
// take a fraction of it; timers and the wire stay in real time.
#pragma once

#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace calibtest {

class FastClock : public plat::Clock {
public:
    explicit FastClock(double factor) : m_factor(factor) { plat::InstallClock(this); }
    ~FastClock() override { plat::InstallClock(nullptr); }
    int64_t Now() override
    {
        const auto real = std::chrono::steady_clock::now() - m_start;
        return int64_t(std::chrono::duration<double, std::milli>(real).count() * m_factor);
    }
    void Sleep(int64_t ms) override
    {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(double(ms) / m_factor));
    }

private:
    double m_factor;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace calibtest
