// The one application object of the host's tests that show or paint widgets.
#pragma once

#include <QApplication>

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
