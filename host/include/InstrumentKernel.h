// The instrument kernel and its one lock, as the host's handlers reach them: a step of several
// kernel calls runs under the lock, taken once for the step.
#pragma once

#include "common/link/KernelZemilHF.h"

#include <mutex>

class CInstrumentKernel {
public:
    virtual ~CInstrumentKernel() = default;

    // The kernel; none only while the host is being taken down.
    virtual CKernelZemilHF* Kernel() const = 0;

    // The kernel's one lock (see CKernelLock); never held across a send to another thread.
    CKernelLock& Lock() const { return Kernel()->Lock(); }

    // The kernel calls of one step under the lock; what `calls` returns.
    template <class Calls>
    decltype(auto) With(Calls calls) const
    {
        std::lock_guard lock(Lock());
        return calls(*Kernel());
    }
};
