// The frame's eight instrument windows as the host's handlers see them: by index (0 DC source,
// 1 HF generator, 2 HF multimeter, 3 LF generator, 4 LF multimeter, 5 binary inputs and outputs,
// 6 stop-watch, 7 selective voltmeter), opened and closed, told of a switch-off, and the
// warning at dangerous output levels.
#pragma once

#include "platform/window.h"

namespace instr { class CInstrumentWnd; }

class CInstrumentWindows {
public:
    virtual ~CInstrumentWindows() = default;

    // The window object of `index`; it is open while it has a window.
    virtual instr::CInstrumentWnd* InstrumentWindow(int index) const = 0;
    virtual bool IsInstrumentWindowOpen(int index) const = 0;
    // The menu toggle of a window; CMD_OPEN_WINDOW of its command message runs it too.
    virtual void ToggleInstrumentWindow(int index) = 0;
    // The windows a plug-in or a device program must not find open.
    virtual void CloseInstrumentWindowsForPlugin() = 0;
    virtual plat::BOOL IsAnyInstrumentWindowOpen() = 0;
    virtual plat::LRESULT BroadcastInstrumentRefresh(int code, int skip) = 0;
    // The levels shown (V); the warning window opens at a dangerous one and closes otherwise.
    virtual void UpdateDangerVoltage(double* dcLevel, double* hfLevel, double* lfLevel) = 0;

    // The window object of `index` as its own class (the caller includes that class).
    template <class Window>
    Window* WindowOf(int index) const
    {
        return static_cast<Window*>(InstrumentWindow(index));
    }
};
