// The link's exchanges on a USB device: each wait is one library read or write under the
// device's own time-outs, which must move every byte asked for.
#pragma once

#include "common/link/LinkPort.h"
#include "platform/d2xx.h"

class CUsbLinkPort : public CLinkPort {
public:
    explicit CUsbLinkPort(plat::d2xx::Handle device) : m_device(device) {}

    void StartRead(uint8_t* dest, uint32_t n) override;
    void StartWrite(const uint8_t* src, uint32_t n) override;
    Wait WaitWrite(uint32_t timeoutMs) override;
    Wait WaitRead(uint32_t timeoutMs) override;
    void Purge() override;
    void SetDeviceTimeouts(uint32_t readMs, uint32_t writeMs) override;

private:
    plat::d2xx::Handle m_device;
    uint8_t* m_readAt = nullptr;
    uint32_t m_readCount = 0;
    const uint8_t* m_writeAt = nullptr;
    uint32_t m_writeCount = 0;
};
