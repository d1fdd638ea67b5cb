// The one application object of a test executable that shows or paints widgets, and a
// private runtime folder for the window list of the test process.
#pragma once

#include <QApplication>

#include <cstdlib>

inline QApplication& TestApp()
{
    static int argc = 1;
    static char name[] = "tessaprim_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        static char folder[] = "/tmp/zemil-tessaprim-XXXXXX";
        if (mkdtemp(folder))
            setenv("ZEMIL_RUNTIME_DIR", folder, 1);
        app = new QApplication(argc, argv);
    }
    return *app;
}
