// The level ramp of the DC source and the LF generator: the steps it applies, its timer and the
// window's level input in normal mode, the synchronous steps and their waits in remote mode,
// a new level during a ramp, and the switch-off at the end of a ramp down.
#include "commands/LevelRamp.h"

#include "platform/clock.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives a ramp as the frame does: the timer's ticks step it until it kills the timer.
struct RampRig {
    // The callbacks write a log in place of real hardware: applied levels with the clock's time,
    // the timer, the level input's lock and the switch-off. One list of strings then checks
    // values, times and order together.
    RampRig()
        : ramp(running, {[this] { events.push_back(plat::Format("apply %g at %lld", ramp.m_dRamp,
                                                                 (long long)clock.Now())); },
                         [this](bool start) {
                             timer = start;
                             events.push_back(start ? "timer on" : "timer off");
                         },
                         [this](int enable) { events.push_back(enable ? "unlock" : "lock"); },
                         [this] { events.push_back("off"); }})
    {
        // From here the ramp's waits run on the manual clock, so the times in the log are exact;
        // the destructor takes the clock out before the member is destroyed.
        plat::InstallClock(&clock);
    }
    ~RampRig() { plat::InstallClock(nullptr); }

    void RunTimer()
    {
        // A ramp that fails to kill its timer ends here after 100 ticks and is caught by the check
        // of the flag, not by a hang. Remote ramps do not turn the timer on, so for them the loop
        // does nothing.
        for (int tick = 0; timer && tick < 100; ++tick) {
            clock.Advance(CLevelRamp::kStepMs);
            ramp.Step();
        }
    }

    plat::ManualClock clock;
    int running = 0;
    bool timer = false;
    std::vector<std::string> events;
    // Declared last because it holds a reference to the running flag and its callbacks use the
    // clock and the log, which must exist before it and outlive it.
    CLevelRamp ramp;
};

using Events = std::vector<std::string>;

TEST(LevelRamp, StepsOfEachCase)
{
    // On the timer, 0 to 12 by 5 gives 5 at once, 10 at 250 ms and 12 at 500 ms. In remote mode
    // the wait before the last step is twice as long, so 12 comes at 750 ms, with no lock and no
    // timer in the log.
    const struct {
        const char* name;
        double from, to, step;
        bool remote, stepwise, offPending;
        Events events;
    } cases[] = {
        {"up in steps on the timer", 0, 12, 5, false, true, false,
         {"apply 5 at 0", "lock", "timer on", "apply 10 at 250", "apply 12 at 500", "timer off", "unlock"}},
        {"down in steps", 12, 0, 5, false, true, false,
         {"apply 7 at 0", "lock", "timer on", "apply 2 at 250", "apply 0 at 500", "timer off", "unlock"}},
        {"within one step: a jump", 0, 4, 5, false, true, false, {"apply 4 at 0"}},
        {"exactly one step: a jump", 3, 8, 5, false, true, false, {"apply 8 at 0"}},
        {"wide-band model: a jump", 0, 200, 5, false, false, false, {"apply 200 at 0"}},
        {"ramp down to off ends at 0, then switches off", 12, 0, 5, false, true, true,
         {"apply 7 at 0", "lock", "timer on", "apply 2 at 250", "apply 0 at 500", "timer off", "unlock", "off"}},
        {"a jump to off switches off at once", 3, 0, 5, false, true, true, {"apply 0 at 0", "off"}},
        {"remote: synchronous steps with waits", 0, 12, 5, true, true, false,
         {"apply 5 at 0", "apply 10 at 250", "apply 12 at 750"}},
        {"remote: the LF step of 2 V", 7, 0, 2, true, true, false,
         {"apply 5 at 0", "apply 3 at 250", "apply 1 at 500", "apply 0 at 1000"}},
        {"remote: within one step", 1, 0, 2, true, true, false, {"apply 0 at 0"}},
        {"remote: the off is the handler's", 12, 0, 5, true, true, true,
         {"apply 7 at 0", "apply 2 at 250", "apply 0 at 750"}},
    };
    for (const auto& c : cases) {
        RampRig rig;
        double level = c.from;
        rig.ramp.m_bOffPending = c.offPending;
        rig.ramp.Start(level, c.to, c.step, c.remote, c.stepwise);
        EXPECT_EQ(level, c.to) << c.name << ": the level asked for is the target at once";
        rig.RunTimer();
        EXPECT_EQ(rig.events, c.events) << c.name;
        EXPECT_EQ(rig.running, 0) << c.name;
        EXPECT_FALSE(rig.timer) << c.name;
    }
}

TEST(LevelRamp, NewLevelDuringARampIsIgnored)
{
    RampRig rig;
    double level = 0;
    // Start applies 5 at once and leaves the ramp running towards 12, which is the state the
    // second Start must respect.
    rig.ramp.Start(level, 12, 5, false, true);
    EXPECT_EQ(rig.running, 1);
    rig.ramp.Start(level, 3, 5, false, true);
    EXPECT_EQ(level, 12) << "the target stays the old one";
    rig.RunTimer();
    EXPECT_EQ(rig.events.back(), "unlock");
    EXPECT_EQ(rig.ramp.m_dRamp, 12);

    // The new ramp sets out from 12, where the first ended, so its first step down is 12 - 5 = 7.
    rig.ramp.Start(level, 3, 5, false, true);
    EXPECT_EQ(level, 3) << "after the ramp a new level is taken";
    EXPECT_EQ(rig.ramp.m_dRamp, 7);
}

TEST(LevelRamp, StrayTickWithoutARampOnlyKillsTheTimer)
{
    RampRig rig;
    // With nothing running, a late tick must not apply a level or unlock the input.
    rig.ramp.Step();
    EXPECT_EQ(rig.events, (Events{"timer off"}));
}

}  // namespace
