// A test's time scale while it lives: the programs it starts read it from $ZEMIL_TIME_SCALE, this
// process's clock and timers take it at once; real time again after it, so that the next test of
// the same process starts from real time. A scale already in the environment stands when
// `keepOuter` (a developer's slower run of the test).
#pragma once

#include "platform/clock.h"

#include <cstdlib>

class TestTimeScale {
public:
    explicit TestTimeScale(const char* scale, bool keepOuter = false)
    {
        setenv("ZEMIL_TIME_SCALE", scale, keepOuter ? 0 : 1);
        plat::SetTimeScale(std::strtod(std::getenv("ZEMIL_TIME_SCALE"), nullptr));
    }
    ~TestTimeScale()
    {
        unsetenv("ZEMIL_TIME_SCALE");
        plat::SetTimeScale(1.0);
    }
    TestTimeScale(const TestTimeScale&) = delete;
    TestTimeScale& operator=(const TestTimeScale&) = delete;
};
