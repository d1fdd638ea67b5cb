// The one application object of the graph tests, with a private runtime folder for the window
// list, and a dialog that keeps the notifications its graphs send it.
#pragma once

#include "GraphWnd.h"
#include "platform/dialog.h"

#include <QApplication>

#include <cstdlib>

namespace graph {

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "graph_tests";
    static char* argv[] = {name, nullptr};
    static char runtime[] = "/tmp/zemil-graph-run-XXXXXX";
    if (!QCoreApplication::instance() && mkdtemp(runtime))
        setenv("ZEMIL_RUNTIME_DIR", runtime, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class NotifiedDialog : public plat::CDialog {
public:
    NotifiedDialog() : plat::CDialog(100) { Window::Create("GraphParent", "graph parent"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == UM_GRAPH_NOTIFY && wParam == GRAPH_NOTIFY_READOUTS)
            ++m_nNotified;
        return plat::CDialog::WindowProc(message, wParam, lParam);
    }
    int m_nNotified = 0;
};

}  // namespace graph
