// Accelerator tables: the keys of a window that become commands. While the window is active,
// a key of its table, pressed in the window or in any control of it, sends the window
// WM_COMMAND with the command id in the low word and 1 (from an accelerator) in the high word,
// as the system's TranslateAccelerator does; the key goes no further. A window has at most one
// table; a window under a modal dialog gets no keys, so its accelerators rest meanwhile.
#pragma once

#include "platform/resources.h"
#include "platform/window.h"

#include <vector>

namespace plat {

// The high word of a command's wParam when it comes from an accelerator.
enum : UINT { ACCELERATOR_COMMAND = 1 };

// Gives the window (its widget) this table, replacing the one it had; an empty table removes
// it. False, and no table, when a key of the table is no key.
bool SetAccelerators(Window& window, const std::vector<Accelerator>& table);
// The accelerator resource `name` for the window; false when there is none.
bool InstallAccelerators(Window& window, const ResourceName& name);

}  // namespace plat
