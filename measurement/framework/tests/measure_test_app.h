// The one application object of the framework's tests.
#pragma once

#include <QApplication>

#include <cstdlib>

namespace measurement {

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "measureframe_tests";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace measurement
