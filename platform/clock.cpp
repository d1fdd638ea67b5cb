// The scaled monotonic clock, the manual-clock hook and the unscaled wire-time helpers.
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace plat {

namespace {

// 0 until the first look.
std::atomic<double> g_scale{0.0};

double ValidScale(double value) { return std::isfinite(value) && value > 0 ? value : 1.0; }

double ScaleOfEnvironment()
{
    const char* text = std::getenv("ZEMIL_TIME_SCALE");
    if (!text)
        return 1.0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod leaves end at text when it read no number. Text after a number is ignored: "0.5x"
    // gives 0.5.
    return end != text ? ValidScale(value) : 1.0;
}

int64_t MonotonicMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Real time divided by the scale: with a scale of 0.05 a 5 s wait takes 0.25 s.
class ScaledRealClock : public Clock {
public:
    // With a scale of 0.05, 250 real milliseconds count as 5000.
    int64_t Now() override { return static_cast<int64_t>(MonotonicMicroseconds() / 1000.0 / TimeScale()); }
    void Sleep(int64_t ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(
                static_cast<int64_t>(std::llround(ms * 1000.0 * TimeScale()))));
    }
    // Rounded up, so a wait of this length doesn't end before its deadline: 30 ms at 0.05 takes
    // 1.5 ms and gives 2.
    int64_t RealSpan(int64_t ms) const override { return static_cast<int64_t>(std::ceil(ms * TimeScale())); }
};

ScaledRealClock g_realClock;
std::atomic<Clock*> g_clock{&g_realClock};

}  // namespace

Clock& SystemClock() { return *g_clock.load(); }

void InstallClock(Clock* clock) { g_clock.store(clock ? clock : &g_realClock); }

double TimeScale()
{
    double scale = g_scale.load(std::memory_order_relaxed);
    if (scale == 0.0) {
        scale = ScaleOfEnvironment();
        g_scale.store(scale, std::memory_order_relaxed);
    }
    return scale;
}

void SetTimeScale(double scale) { g_scale.store(ValidScale(scale), std::memory_order_relaxed); }

int64_t ScaledPeriod(int64_t ms)
{
    int64_t real = std::llround(ms * TimeScale());
    // A short period can round to nothing: 5 ms at 0.05 is 0.25, which llround makes 0.
    return real < 1 ? 1 : real;
}

int64_t RealMilliseconds() { return MonotonicMicroseconds() / 1000; }

void RealSleep(int64_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The cast wraps after 2^32 ms, about 49.7 days; unsigned subtraction of two ticks stays right
// across one wrap.
uint32_t GetTickCount() { return static_cast<uint32_t>(SystemClock().Now()); }

}  // namespace plat
