// COM port transfers of the link on plat::SerialPort.
#include "common/link/ComLinkPort.h"

void CComLinkPort::StartRead(uint8_t* dest, uint32_t n)
{
    m_readAt = dest;
    m_readLeft = n;
}

void CComLinkPort::StartWrite(const uint8_t* src, uint32_t n)
{
    m_writeAt = src;
    m_writeLeft = n;
}

CLinkPort::Wait CComLinkPort::WaitWrite(uint32_t timeoutMs)
{
    int sent = m_writeLeft ? m_port.Write(m_writeAt, m_writeLeft, timeoutMs) : 0;
    if (sent < 0)
        return failed;
    m_writeAt += sent;
    m_writeLeft -= uint32_t(sent);
    return m_writeLeft ? timedOut : done;
}

CLinkPort::Wait CComLinkPort::WaitRead(uint32_t timeoutMs)
{
    int got = m_readLeft ? m_port.Read(m_readAt, m_readLeft, timeoutMs) : 0;
    if (got < 0)
        return failed;
    m_readAt += got;
    m_readLeft -= uint32_t(got);
    return m_readLeft ? timedOut : done;
}

void CComLinkPort::Purge()
{
    m_port.Purge(plat::PURGE_TXABORT | plat::PURGE_RXABORT | plat::PURGE_TXCLEAR | plat::PURGE_RXCLEAR);
    m_readLeft = 0;
    m_writeLeft = 0;
}
