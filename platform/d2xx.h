// The USB interface chip's library calls the link makes, named by role. Two back ends: libftdi1
// for real devices, and virtual devices served by the instrument emulator when $ZEMIL_D2XX names
// their folder (there <i>.info holds device i's serial number and description, one a line, and
// <i>.sock is the Unix stream socket that carries its bytes).
#pragma once

#include <cstdint>
#include <string>

namespace plat::d2xx {

class Device;
using Handle = Device*;

// Results of the calls; 0 is success.
using Status = uint32_t;
enum : Status {
    Ok = 0,
    InvalidHandle = 1,  // also: a listed device that could not be asked for its strings
    DeviceNotFound = 2,
    DeviceNotOpened = 3,
    IoError = 4,
    InsufficientResources = 5,
    InvalidParameter = 6,
    EepromWriteFailed = 7,
    OtherError = 8,
};

// Flags of ListDevices: by index, and which string to give.
enum : uint32_t { LIST_BY_INDEX = 0x40000000, BY_SERIAL_NUMBER = 1, BY_DESCRIPTION = 2 };
// Purge masks.
enum : uint32_t { PURGE_RX = 1, PURGE_TX = 2 };
// Flow control of SetFlowControl.
enum : uint16_t { FLOW_NONE = 0, FLOW_RTS_CTS = 0x100, FLOW_DTR_DSR = 0x200, FLOW_XON_XOFF = 0x400 };

// What ProgramEEPROM writes into the chip's EEPROM.
struct ProgramData {
    uint16_t VendorId = 0x0403;
    uint16_t ProductId = 0x6001;
    std::string Manufacturer;
    std::string ManufacturerId;
    std::string Description;
    std::string SerialNumber;
    uint16_t MaxPower = 90;  // mA
    bool SelfPowered = false;
    bool RemoteWakeup = false;
};

// The USB ids real devices are looked for by (0, 0: the chip maker's usual ids).
void SetVIDPID(uint16_t vendorId, uint16_t productId);

// Copies device index's serial number or description (zero-terminated, at most 64 bytes with the
// terminator) into buffer. InvalidHandle for a device that is open; DeviceNotFound past the last.
Status ListDevices(uint32_t index, char* buffer, uint32_t flags);
Status Open(int index, Handle* handle);
Status Close(Handle handle);

Status SetUSBParameters(Handle handle, uint32_t inTransferSize, uint32_t outTransferSize);
Status SetLatencyTimer(Handle handle, uint8_t ms);
Status SetBaudRate(Handle handle, uint32_t baud);
Status SetDataCharacteristics(Handle handle, uint8_t wordLength, uint8_t stopBits, uint8_t parity);
Status SetFlowControl(Handle handle, uint16_t flow, uint8_t xon, uint8_t xoff);
// Read and write time-outs, real milliseconds.
Status SetTimeouts(Handle handle, uint32_t readMs, uint32_t writeMs);

// Reads exactly n bytes, or fewer when the read time-out ran out (still Ok); *count says how many.
Status Read(Handle handle, void* buffer, uint32_t n, uint32_t* count);
// Writes n bytes, or fewer when the write time-out ran out (still Ok); *count says how many.
Status Write(Handle handle, const void* data, uint32_t n, uint32_t* count);
Status Purge(Handle handle, uint32_t mask);

Status ProgramEEPROM(Handle handle, const ProgramData* data);
Status CyclePort(Handle handle);

}  // namespace plat::d2xx
