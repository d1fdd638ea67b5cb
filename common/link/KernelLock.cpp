// The kernel's lock: a recursive lock whose try refuses even its holder.
#include "KernelLock.h"

void CKernelLock::lock()
{
    m_mutex.lock();
    ++m_nDepth;
}

void CKernelLock::unlock()
{
    --m_nDepth;
    m_mutex.unlock();
}

bool CKernelLock::try_lock()
{
    if (!m_mutex.try_lock())
        return false;
    if (m_nDepth > 0) {
        m_mutex.unlock();
        return false;
    }
    m_nDepth = 1;
    return true;
}
