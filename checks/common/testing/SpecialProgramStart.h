// The host's tree starting a check program from its "Special" entries, as a double click on the
// entry does: the host's main frame is sent the entry's command.
#pragma once

#include "platform/ipc.h"
#include "platform/window.h"

// The command of the entry `entry` places after the first one; false when no host's main frame
// is there to send it or the frame did not take it. Without `wait` the command is posted, for a
// host that answers it with a box.
inline bool RunSpecialProgram(int entry, bool wait = true)
{
    constexpr plat::UINT UM_RUN_PROGRAM = 0x4F3;
    constexpr plat::WPARAM kFirstSpecialProgram = 32822;
    const plat::HWND frame = plat::FindWindow("HollcarnMainFrame", nullptr);
    if (frame == 0)
        return false;
    const plat::WPARAM command = kFirstSpecialProgram + plat::WPARAM(entry);
    if (!wait) {
        plat::PostMessage(frame, UM_RUN_PROGRAM, command, 0);
        return true;
    }
    plat::LRESULT result = 0;
    return plat::SendMessageTimeout(frame, UM_RUN_PROGRAM, command, 0, plat::SMTO_NORMAL, 30000, &result)
           == plat::SendResult::ok;
}
