// Windows between processes: the user's runtime folder where every process lists its windows
// (handle, parent, process id, class and title), the enumeration and search over that list
// (processes that have ended are skipped), and the calls that act on the Qt window behind a
// handle of any process. Posts and sends to another process's window go through window.h.
#pragma once

#include "platform/window.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace plat {

// $ZEMIL_RUNTIME_DIR, else a folder of $XDG_RUNTIME_DIR, else one in /tmp with the user id;
// made with mode 0700 on first use. Empty when it cannot be made or is not the user's own.
std::string RuntimeFolder();
// The folder RuntimeFolder() would be, for the message that it cannot be used.
std::string IntendedRuntimeFolder();
// A secret of the runtime folder (a file of it only the user can read), made anew by the first
// of the user's processes that asks for it while none of the others that did still runs: the
// names of shared objects are derived from it, so another user can neither guess nor take them
// before us, not even after seeing the names of an earlier run. Without a runtime folder a
// secret of this process alone.
std::string RuntimeSecret();

// Declares messages that a window takes from other processes. The message socket hands a
// window nothing else from outside (the platform's requests on its Qt window aside), so a
// window reads an address only from what its own process sent: no message declared here may
// carry one (text crosses as WM_COPYDATA, copied; declared like any other).
void AcceptFromOtherProcesses(HWND hwnd, std::initializer_list<UINT> messages);
// What the window declared.
std::vector<UINT> MessagesFromOtherProcesses(HWND hwnd);

using WNDENUMPROC = BOOL (*)(HWND hwnd, LPARAM lParam);
// Top-level windows, oldest first, until the callback returns FALSE.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam);
// A top-level window by class and title (nullptr matches any).
HWND FindWindow(const char* className, const char* title);
// A child of `parent` (top-level windows for 0) after `childAfter` (0: from the first).
HWND FindWindowEx(HWND parent, HWND childAfter, const char* className, const char* title);
// The title of a listed window of any process; empty when there is no such window.
std::string GetWindowText(HWND hwnd);
// A number that changes whenever any process publishes, retitles or withdraws a window, so that
// what was found in the list needs looking for again only then. 0 when it cannot tell (the
// list changed a moment ago, within the file system's time grain): look again.
uint64_t WindowListStamp();

// Act on the Qt window attached to the window object (false when there is none).
BOOL SetForegroundWindow(HWND hwnd);
// Answers whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsIconic(HWND hwnd);

}  // namespace plat
