// Waiting with the thread's Qt event loop running, on the system clock: asleep in the loop on a
// clock that follows real time, in short steps on one moved by hand.
#include "Wait.h"

#include "platform/clock.h"
#include "platform/window.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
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

// Sleeps in the thread's event loop for realMs of real time: the thread wakes only for its
// events and at the end.
void SleepInEventLoop(int64_t realMs)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(std::max<int64_t>(realMs, 1)), Qt::PreciseTimer,
                       &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int Wait(double seconds)
{
    plat::Clock& clock = plat::SystemClock();
    const int64_t end = clock.Now() + WaitMilliseconds(seconds);
    PumpMessages();
    for (;;) {
        const int64_t remaining = end - clock.Now();
        if (remaining < 0)
            return 0;
        // The clock has passed the end one millisecond after the end.
        const int64_t realSpan = clock.RealSpan(remaining + 1);
        if (realSpan >= 0 && QCoreApplication::instance()) {
            SleepInEventLoop(realSpan);
        } else {
            // A clock moved by hand or at its own pace is looked at in short steps.
            clock.Sleep(1);
            PumpMessages();
        }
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
