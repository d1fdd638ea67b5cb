// The link's exchanges on a COM port: a started read or write goes on across waits that ran out,
// as an overlapped transfer does.
#pragma once

#include "common/link/LinkPort.h"
#include "platform/serial.h"

class CComLinkPort : public CLinkPort {
public:
    explicit CComLinkPort(plat::SerialPort& port) : m_port(port) {}

    void StartRead(uint8_t* dest, uint32_t n) override;
    void StartWrite(const uint8_t* src, uint32_t n) override;
    Wait WaitWrite(uint32_t timeoutMs) override;
    Wait WaitRead(uint32_t timeoutMs) override;
    void Purge() override;

private:
    plat::SerialPort& m_port;
    uint8_t* m_readAt = nullptr;
    uint32_t m_readLeft = 0;
    const uint8_t* m_writeAt = nullptr;
    uint32_t m_writeLeft = 0;
};
