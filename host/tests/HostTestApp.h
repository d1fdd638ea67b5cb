// The one application object of the host's tests that show or paint widgets, and the wait that
// serves messages meanwhile.
#pragma once

#include "platform/clock.h"
#include "platform/thread.h"

#include <QApplication>

#include <cstdint>
#include <functional>

inline QApplication& HostTestApp()
{
    static int argc = 1;
    static char name[] = "hollcarn_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

// Serves the messages of this thread until `done` or `ms` milliseconds have passed.
inline bool PumpUntil(const std::function<bool()>& done, int ms = 3000)
{
    const int64_t until = plat::RealMilliseconds() + ms;
    while (!done() && plat::RealMilliseconds() < until)
        plat::SleepWithMessages(5);
    return done();
}
