// The port under the link's exchanges, in the shape the exchanges were written for: a read and a
// write are started, then each is waited for with its own time-out, and a wait that ran out can
// be waited for again. A COM port and a USB device are the two kinds the link opens.
#pragma once

#include <cstdint>

class CLinkPort {
public:
    enum Wait { done, timedOut, failed };

    virtual ~CLinkPort() = default;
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
    // The device's own read and write time-outs, where it keeps them (USB).
    virtual void SetDeviceTimeouts(uint32_t readMs, uint32_t writeMs) {}
};
