// The wait of the host's tests that serves messages meanwhile.
#pragma once

#include "platform/clock.h"
#include "platform/thread.h"

#include <QApplication>

#include <cstdint>
#include <functional>

// Serves the messages of this thread until `done` or `ms` milliseconds have passed.
inline bool PumpUntil(const std::function<bool()>& done, int ms = 3000)
{
    const int64_t until = plat::RealMilliseconds() + ms;
    while (!done() && plat::RealMilliseconds() < until)
        plat::SleepWithMessages(5);
    return done();
}
