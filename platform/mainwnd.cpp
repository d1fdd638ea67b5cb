// The application's main window.
#include "platform/mainwnd.h"

#include <atomic>

namespace plat {

namespace {

std::atomic<HWND> mainWnd{0};

}  // namespace

HWND AfxGetMainWnd()
{
    return mainWnd;
}

void AfxSetMainWnd(HWND hwnd)
{
    mainWnd = hwnd;
}

}  // namespace plat
