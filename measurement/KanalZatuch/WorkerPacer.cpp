// CWorkerPacer: on a clock that follows real time a wait is one wait for the wake; a clock moved
// by hand (a test's) is slept on in short slices, looking for a wake between them.
#include "WorkerPacer.h"

#include "platform/clock.h"
#include "platform/window.h"

#include <algorithm>

namespace ferrostek {

namespace {

// The longest a wake waits to be seen on a clock moved by hand, system milliseconds.
constexpr int64_t kSliceMs = 20;

}  // namespace

int64_t CWorkerPacer::Now() { return plat::SystemClock().Now(); }

bool CWorkerPacer::WaitUntil(int64_t deadline)
{
    for (;;) {
        if (m_wake.TryTake())
            return false;
        const int64_t remaining = deadline - Now();
        if (remaining <= 0)
            return true;
        if (plat::SystemClock().RealSpan(remaining) < 0)
            plat::SystemClock().Sleep(std::min(remaining, kSliceMs));
        else if (plat::WaitForSingleObject(m_wake, plat::UINT(remaining)) == plat::WAIT_OBJECT_0)
            return false;
    }
}

void SendToDialog(plat::HWND dialog, const std::function<void()>& step)
{
    if (dialog)
        plat::CallOnWindowThread(dialog, step);
}

}  // namespace ferrostek
