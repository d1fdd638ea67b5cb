// USB transfers of the link on plat::d2xx; a short transfer counts as failed.
#include "common/link/UsbLinkPort.h"

void CUsbLinkPort::StartRead(uint8_t* dest, uint32_t n)
{
    m_readAt = dest;
    m_readCount = n;
}

void CUsbLinkPort::StartWrite(const uint8_t* src, uint32_t n)
{
    m_writeAt = src;
    m_writeCount = n;
}

CLinkPort::Wait CUsbLinkPort::WaitWrite(uint32_t)
{
    uint32_t written = 0;
    bool whole = plat::d2xx::Write(m_device, m_writeAt, m_writeCount, &written) == plat::d2xx::Ok
                 && written == m_writeCount;
    m_writeCount = 0;
    return whole ? done : failed;
}

CLinkPort::Wait CUsbLinkPort::WaitRead(uint32_t)
{
    uint32_t read = 0;
    bool whole = plat::d2xx::Read(m_device, m_readAt, m_readCount, &read) == plat::d2xx::Ok && read == m_readCount;
    m_readCount = 0;
    return whole ? done : failed;
}

void CUsbLinkPort::Purge()
{
    plat::d2xx::Purge(m_device, plat::d2xx::PURGE_RX | plat::d2xx::PURGE_TX);
    m_readCount = 0;
    m_writeCount = 0;
}

void CUsbLinkPort::SetDeviceTimeouts(uint32_t readMs, uint32_t writeMs)
{
    plat::d2xx::SetTimeouts(m_device, readMs, writeMs);
}
