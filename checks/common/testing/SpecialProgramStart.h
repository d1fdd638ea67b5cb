// The host's tree starting a check program from its "Special" entries, as a double click on the
// entry does: the host's main frame is sent the entry's command.
#pragma once

#include "platform/ipc.h"
#include "platform/window.h"

// The command of the entry `entry` places after the first one; false when no host's main frame
// is there to send it.
inline bool RunSpecialProgram(int entry)
{
    constexpr plat::UINT UM_RUN_PROGRAM = 0x4F3;
    constexpr plat::WPARAM kFirstSpecialProgram = 32822;
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    if (frame == 0)
        return false;
    plat::SendMessage(frame, UM_RUN_PROGRAM, kFirstSpecialProgram + plat::WPARAM(entry), 0);
    return true;
}
