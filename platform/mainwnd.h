// The application's main window, kept for every module of the process as the class library
// keeps it: the program names it once its main frame exists; library code that reports to
// the application (progress, queries for an object) sends to it.
#pragma once

#include "platform/window.h"

namespace plat {

// 0 while the application has none.
HWND AfxGetMainWnd();
void AfxSetMainWnd(HWND hwnd);

}  // namespace plat
