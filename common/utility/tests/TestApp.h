// What the tests that need windows share: one offscreen Qt application and a private
// runtime folder for the window list of the test process.
#pragma once

#include <QApplication>

#include <cstdlib>

namespace tessaprim {

inline void EnsureTestApp()
{
    if (QCoreApplication::instance())
        return;
    static char folder[] = "/tmp/zemil-tessaprim-XXXXXX";
    if (mkdtemp(folder))
        setenv("ZEMIL_RUNTIME_DIR", folder, 1);
    static int argc = 1;
    static char name[] = "tessaprim_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace tessaprim
