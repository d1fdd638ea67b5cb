// The link's exchanges on a USB device: the device at a list index opened with the instrument's
// transfer settings and held until the object ends, the list of the instruments attached, and
// the device's EEPROM and USB port. Each wait is one library read or write under the device's
// own time-outs, which must move every byte asked for.
#pragma once

#include "common/link/DeviceNode.h"
#include "common/link/LinkPort.h"

class CUsbLinkPort : public CLinkPort {
public:
    CUsbLinkPort() = default;
    ~CUsbLinkPort() override;
    CUsbLinkPort(const CUsbLinkPort&) = delete;
    CUsbLinkPort& operator=(const CUsbLinkPort&) = delete;

    bool IsUsb() const override { return true; }
    // An index of 0xFFFFFFFF counts as 0; a device whose serial number is neither empty nor of
    // the instrument's form is refused.
    Opening Open(uint32_t usbIndex) override;

    void StartRead(uint8_t* dest, uint32_t n) override;
    void StartWrite(const uint8_t* src, uint32_t n) override;
    Wait WaitWrite(uint32_t timeoutMs) override;
    Wait WaitRead(uint32_t timeoutMs) override;
    void Purge() override;
    void SetDeviceTimeouts(uint32_t readMs, uint32_t writeMs) override;

    const DEVICE_NODE* HeldDevice() const override { return m_hD2xx ? &m_ownNode : nullptr; }
    int ProgramEEPROM(const plat::d2xx::ProgramData* data) override;
    int CyclePort() override;

    // The instruments attached, the one held (which the library no longer lists) counted too;
    // the index of the only one when there is exactly one.
    static void CountDevices(const DEVICE_NODE* held, uint32_t* count, uint32_t* index);
    // Fills at most *capacityCount nodes, the held one first, and gives the number found in
    // *capacityCount; -1 on a device whose serial number has another form.
    static int ListDevices(const DEVICE_NODE* held, uint32_t* capacityCount, DEVICE_NODE* nodes);

protected:
    // Under the device's read time-out lowered to ms for the while.
    uint32_t ReadWithin(uint8_t* dest, uint32_t n, uint32_t ms) override;

private:
    plat::d2xx::Handle m_hD2xx = nullptr;
    DEVICE_NODE m_ownNode = {};
    uint8_t* m_readAt = nullptr;
    uint32_t m_readCount = 0;
    const uint8_t* m_writeAt = nullptr;
    uint32_t m_writeCount = 0;
    uint32_t m_dwDeviceReadTimeout = 0;
    uint32_t m_dwDeviceWriteTimeout = 0;
};
