// The device check programs as the host's handlers see them: told of every change of the
// instrument's state, asked whether one runs.
#pragma once

#include "platform/window.h"

class CDevicePrograms {
public:
    virtual ~CDevicePrograms() = default;

    // Tells the running device program (or every top-level window when none is known) that the
    // instrument's state changed.
    virtual plat::LRESULT NotifyDevicePrograms() = 0;
    // The main window of the device program running now; 0 for none.
    virtual plat::HWND FindDeviceProgramWindow() = 0;
    // Whether a device program runs; outside `bAlways` the debug option says none does.
    virtual plat::BOOL IsDeviceProgramRunning(int bAlways) = 0;
    // A device program was started: the one to tell is looked for again.
    virtual void ForgetDeviceProgramWindow() = 0;
};
