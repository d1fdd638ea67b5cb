// Waiting with the thread's Qt event loop pumped, on the system clock.
#include "Wait.h"

#include "platform/clock.h"
#include "platform/window.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <cmath>

namespace halvorsk {

namespace {

void PumpMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The wait's length in whole milliseconds; anything longer than a year is a year, so a bad
// argument can't overflow the deadline.
int64_t WaitMilliseconds(double seconds)
{
    const double ms = std::trunc(seconds * 1000.0);
    if (!(ms >= 0.0))
        return ms < 0.0 ? -1 : 0;
    return ms < 3.2e10 ? static_cast<int64_t>(ms) : static_cast<int64_t>(3.2e10);
}

}  // namespace

int Wait(double seconds)
{
    plat::Clock& clock = plat::SystemClock();
    const int64_t end = clock.Now() + WaitMilliseconds(seconds);
    for (;;) {
        PumpMessages();
        if (clock.Now() > end)
            return 0;
        // A short sleep instead of spinning: the clock still moves when it is a manual one,
        // and the events that arrive meanwhile are handled within a millisecond.
        clock.Sleep(1);
    }
}

void sleep(long ms, plat::Window* wnd)
{
    if (!wnd || !plat::IsWindow(wnd->GetSafeHwnd()) || !QCoreApplication::instance())
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    plat::Clock& clock = plat::SystemClock();
    const int64_t end = clock.Now() + ms;
    while (clock.Now() <= end && dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

}  // namespace halvorsk
