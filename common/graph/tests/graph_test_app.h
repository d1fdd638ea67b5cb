// A dialog of the graph tests that keeps the notifications its graphs send it.
#pragma once

#include "GraphWnd.h"
#include "platform/dialog.h"

#include <QApplication>

#include <cstdlib>

namespace graph {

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
