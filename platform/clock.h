// The one clock of the system's procedures: every timer period, wait, sleep and time-out of
// the procedures goes through it. Real time is monotonic and scaled by $ZEMIL_TIME_SCALE;
// unit tests install a manual clock and advance it by hand. Wire timings are not scaled:
// they use RealMilliseconds and RealSleep.
#pragma once

#include <cstdint>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds of system time since an arbitrary start (scaled time for the real clock).
    virtual int64_t Now() = 0;
    // Sleeps for the given milliseconds of system time.
    virtual void Sleep(int64_t ms) = 0;
    // Whether time passes by itself; window timers tick only on such a clock.
    virtual bool Runs() const { return true; }
    // The real milliseconds that `ms` of its time take, for a clock that follows real time at a
    // known rate: a wait on it is one wait of that length. -1 for a clock moved by hand or at its
    // own pace: a wait looks at it in short slices.
    virtual int64_t RealSpan(int64_t ms) const
    {
        (void)ms;
        return -1;
    }
};

// The clock in use (the scaled real clock unless a test installed another).
Clock& SystemClock();
// Installs a clock (nullptr restores the real one); the caller keeps ownership.
void InstallClock(Clock* clock);

// A clock for unit tests: time moves only by Advance; Sleep advances it. Window timers don't
// tick while it is installed: the test delivers their ticks itself.
class ManualClock : public Clock {
public:
    int64_t Now() override { return m_now; }
    void Sleep(int64_t ms) override { m_now += ms; }
    bool Runs() const override { return false; }
    void Advance(int64_t ms) { m_now += ms; }

private:
    int64_t m_now = 0;
};

// $ZEMIL_TIME_SCALE as the process found it at its first look (1.0 when unset or invalid), or
// the scale set since.
double TimeScale();
// The process's scale from now on, for a test's own clock and timers between its tests; the
// environment still tells the programs it starts.
void SetTimeScale(double scale);
// System-time milliseconds to real milliseconds for a timer period: scaled, never below 1 ms.
int64_t ScaledPeriod(int64_t ms);

// Unscaled monotonic milliseconds and sleep, for wire timings.
int64_t RealMilliseconds();
void RealSleep(int64_t ms);

// GetTickCount: milliseconds of system time, 32-bit wrapping.
uint32_t GetTickCount();

}  // namespace plat
