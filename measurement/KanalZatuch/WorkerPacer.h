// The waits of the attenuation's workers on the shared clock: each ends at its deadline, or at
// once when the dialog wakes the worker (a stop, a start, the dialog's end). Deadlines are
// counted from one moment, so that a rhythm of 5 s does not drift with the work done between
// its beats. What a worker does to the dialog's controls is sent to the dialog's window and
// runs on the GUI thread.
#pragma once

#include "platform/thread.h"
#include "platform/wintypes.h"

#include <cstdint>
#include <functional>

namespace ferrostek {

class CWorkerPacer {
public:
    // Now on the shared clock, system milliseconds.
    static int64_t Now();
    // True at the deadline, false when woken first.
    bool WaitUntil(int64_t deadline);
    bool Sleep(int64_t ms) { return WaitUntil(Now() + ms); }
    // Ends the wait in progress, or the next one.
    void Wake() { m_wake.SetEvent(); }
    // A wake no wait took is dropped.
    void ClearWake() { m_wake.TryTake(); }

private:
    plat::Event m_wake{false, false};
};

// Runs the step on the dialog's GUI thread and returns when it has run (a call, never a message:
// the step is an address of this process).
void SendToDialog(plat::HWND dialog, const std::function<void()>& step);

}  // namespace ferrostek
