// The host's tree starting a check program from its "Special" entries, as a double click on the
// entry does: the host's main frame is sent the entry's command.
#pragma once

#include "platform/ipc.h"
#include "platform/window.h"

// The command of the entry `entry` places after the first one; false when no host's main frame
// is there to send it. Without `wait` the command is posted, for a host that answers it with a
// box.
inline bool RunSpecialProgram(int entry, bool wait = true)
{
    constexpr plat::UINT UM_RUN_PROGRAM = 0x4F3;
    constexpr plat::WPARAM kFirstSpecialProgram = 32822;
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    if (frame == 0)
        return false;
    if (wait)
        plat::SendMessage(frame, UM_RUN_PROGRAM, kFirstSpecialProgram + plat::WPARAM(entry), 0);
    else
        plat::PostMessage(frame, UM_RUN_PROGRAM, kFirstSpecialProgram + plat::WPARAM(entry), 0);
    return true;
}
