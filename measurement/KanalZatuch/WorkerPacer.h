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

// The dialog's message that runs a worker's step on the GUI thread (lParam: the step).
inline constexpr plat::UINT UM_ON_DIALOG = 0x8000 + 0x127;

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

// Runs the step on the dialog's GUI thread and returns when it has run.
void SendToDialog(plat::HWND dialog, const std::function<void()>& step);
// The dialog's side: true when the message was such a step (then it has run).
bool RunDialogStep(plat::UINT message, plat::LPARAM lParam);

}  // namespace ferrostek
