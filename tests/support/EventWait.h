// A test's wait with the thread's events flowing meanwhile (its timers, its dialogs' steps, the
// messages of other threads): the thread sleeps in its event loop until an event comes, and
// looks at the condition after each, and every 10 ms for what changes outside the loop (another
// thread's flag, another process, shared memory). It never spins.
#pragma once

#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdint>

// What wakes the wait besides the thread's own events.
enum class EventWaitLooks {
    every10Ms,  // the condition may change outside the loop
    never,      // only the thread's events change it: the wait itself costs the thread nothing,
                // woken once at its deadline (what a benchmark that counts the thread needs)
};

// False after `timeoutMs` real milliseconds without the condition.
template <typename Condition>
bool ServeEventsUntil(Condition condition, int64_t timeoutMs, EventWaitLooks looks = EventWaitLooks::every10Ms)
{
    const int64_t deadline = plat::RealMilliseconds() + timeoutMs;
    QTimer look;
    if (looks == EventWaitLooks::every10Ms) {
        look.start(10);
    } else {
        look.setSingleShot(true);
        look.setTimerType(Qt::PreciseTimer);  // a coarse one may come before the deadline
    }
    while (!condition()) {
        const int64_t left = deadline - plat::RealMilliseconds();
        if (left < 0)
            return false;
        if (!look.isActive())
            look.start(int(std::min<int64_t>(left + 1, INT_MAX)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
