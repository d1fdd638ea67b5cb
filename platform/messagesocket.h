// The message socket of this process (internal to the platform layer): it serves posts and
// sends to this process's windows on a Unix socket in the runtime folder, for peers of the
// same user only, and carries this process's posts and sends to windows of other processes.
// Only 32-bit values cross: wParam and lParam are cut to 32 bits, the answer likewise.
#pragma once

#include "platform/window.h"

namespace plat {

class MessageSocket {
public:
    // Starts serving (once; later calls do nothing).
    static void Serve();
    static bool Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // timeoutMs of real time, -1 for none.
    static SendResult Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                           int64_t timeoutMs, LRESULT* result);
    // A destroyed window's declarations go with it.
    static void Forget(HWND hwnd);
};

}  // namespace plat
