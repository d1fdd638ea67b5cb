// Finding a program of the system by its registered message: the host looks for a copy of
// itself, a device check program for the host, for a copy of itself and for another device
// program. A program's main
// window answers its message (wParam 0) with the message's own number.
#pragma once

#include "platform/window.h"

namespace halvorsk {

// The first top-level window that answers `message` with its number within `timeoutMs` each
// (SMTO_ flags as given); 0 when none does.
plat::HWND FindAnsweringWindow(plat::UINT message, plat::UINT flags, plat::UINT timeoutMs);
// The same for `message` with `code` as wParam, answered with `answer`.
plat::HWND FindAnsweringWindow(plat::UINT message, plat::WPARAM code, plat::LRESULT answer, plat::UINT flags,
                               plat::UINT timeoutMs);

// Brings a running copy to the front, restored when it is minimised.
void ActivateRunningCopy(plat::HWND hwnd);

}  // namespace halvorsk
