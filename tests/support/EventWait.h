// A test's wait with the thread's events flowing meanwhile (its timers, its dialogs' steps, the
// messages of other threads): the thread sleeps in its event loop until an event comes, and
// looks at the condition after each, and every 10 ms for what changes outside the loop (another
// thread's flag, another process, shared memory). It never spins.
#pragma once

#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdint>

// False after `timeoutMs` real milliseconds without the condition.
template <typename Condition>
bool ServeEventsUntil(Condition condition, int64_t timeoutMs)
{
    const int64_t deadline = plat::RealMilliseconds() + timeoutMs;
    QTimer look;
    look.start(10);
    while (!condition()) {
        if (plat::RealMilliseconds() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
