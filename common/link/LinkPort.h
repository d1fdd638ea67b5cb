// The port under the link's exchanges, in the shape the exchanges were written for: a read and a
// write are started, then each is waited for with its own time-out, and a wait that ran out can
// be waited for again. A COM port and a USB device are the two kinds the link opens; each owns
// its device from its opening to its end. The factory makes the kind a port name names.
#pragma once

#include "platform/d2xx.h"
#include "platform/registry.h"

#include <cstdint>
#include <memory>
#include <string>

struct DEVICE_NODE;

class CLinkPort {
public:
    enum Wait { done, timedOut, failed };
    // How an opening ended: open, or the step that failed.
    enum Opening { opened, settingsUnreadable, openFailed, configReadFailed, configWriteFailed, deviceRefused };

    // The USB device for the name "USB" (exactly so), else a COM port of that name ("COM1" for none).
    static std::unique_ptr<CLinkPort> Create(const char* portName);

    virtual ~CLinkPort() = default;
    virtual bool IsUsb() const { return false; }
    // Takes the port's settings from the registry key root\subKey (COM: its name and settings).
    virtual Opening ReadSettings(plat::HKEY /*root*/, const char* /*subKey*/) { return opened; }
    // Opens the device (USB: the one at the list index) with its settings; a port made open
    // elsewhere has nothing to do.
    virtual Opening Open(uint32_t /*usbIndex*/) { return opened; }
    // The port's name and the system's error code of the last failed step, for the user.
    virtual std::string Name() const { return {}; }
    virtual int LastError() const { return 0; }

    // The next WaitRead fills n bytes at dest.
    virtual void StartRead(uint8_t* dest, uint32_t n) = 0;
    // The next WaitWrite sends n bytes from src (which must stay in place until then).
    virtual void StartWrite(const uint8_t* src, uint32_t n) = 0;
    // done once all bytes of the started write are out.
    virtual Wait WaitWrite(uint32_t timeoutMs) = 0;
    // done once all bytes of the started read are in.
    virtual Wait WaitRead(uint32_t timeoutMs) = 0;
    // Empties both directions and drops the started read and write.
    virtual void Purge() = 0;
    // Drops whatever arrives until the line has kept quiet for quietMs, for at most limitMs in
    // all: bytes that come before a request is written are no answer to it.
    void Settle(uint32_t quietMs, uint32_t limitMs);
    // The device's own read and write time-outs, where it keeps them (USB).
    virtual void SetDeviceTimeouts(uint32_t /*readMs*/, uint32_t /*writeMs*/) {}

    // What only an open USB device has: its node in the device list, its EEPROM and its USB
    // port; elsewhere none, and 0 with nothing done.
    virtual const DEVICE_NODE* HeldDevice() const { return nullptr; }
    virtual int ProgramEEPROM(const plat::d2xx::ProgramData* /*data*/) { return 0; }
    virtual int CyclePort() { return 0; }

protected:
    // Reads what arrives within ms, up to n bytes, outside any started read; the count. A port
    // that keeps nothing in transit has none.
    virtual uint32_t ReadWithin(uint8_t* /*dest*/, uint32_t /*n*/, uint32_t /*ms*/) { return 0; }
};
