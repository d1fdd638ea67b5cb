// CWorkerPacer: waits in short slices of the shared clock, looking for a wake between them.
#include "WorkerPacer.h"

#include "platform/clock.h"
#include "platform/window.h"

#include <algorithm>

namespace ferrostek {

namespace {

// The longest a wake waits to be seen, system milliseconds.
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
        plat::SystemClock().Sleep(std::min(remaining, kSliceMs));
    }
}

void SendToDialog(plat::HWND dialog, const std::function<void()>& step)
{
    if (dialog)
        plat::CallOnWindowThread(dialog, step);
}

}  // namespace ferrostek
