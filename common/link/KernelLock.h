// The kernel's one lock. It guards the exchanges with the instrument (a command and its reply,
// a batch of synthesizer words with the command that carries it) and the kernel's state of the
// instrument parts, which the scan writes and the host's handlers read and set. The host's GUI
// thread and its control thread hold it across a step of several kernel calls; the kernel's
// own calls take it again inside such a step. A try finds it taken while anyone holds it, the
// calling thread too, so that a scanning tick never runs in the middle of a step.
#pragma once

#include <mutex>

class CKernelLock {
public:
    void lock();
    void unlock();
    bool try_lock();

private:
    std::recursive_mutex m_mutex;
    int m_nDepth = 0;  // how many times its holder took it; only the holder reads or writes it
};
