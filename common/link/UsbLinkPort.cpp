// The USB device of the link on plat::d2xx: its opening, the device list, its transfers (a
// short transfer counts as failed), its EEPROM and its port.
#include "common/link/UsbLinkPort.h"

#include <cstdio>
#include <cstring>

namespace {

// Devices are listed one index at a time by serial number; the description is asked for only when
// the serial number is empty.
constexpr uint32_t kListBySerial = plat::d2xx::LIST_BY_INDEX | plat::d2xx::BY_SERIAL_NUMBER;
constexpr uint32_t kListByDescription = plat::d2xx::LIST_BY_INDEX | plat::d2xx::BY_DESCRIPTION;

// Fills a node from device index's serial number: false when it has a form other than
// "ZHF%lu" or is empty and the description cannot be read.
bool FillNode(DEVICE_NODE& node, uint32_t index)
{
    // The caller must have put the serial number into the node already. "ZHF12" gives device
    // number 12.
    node.dwIndex = index;
    node.dwReserved = 0;
    unsigned long number = 0;
    if (node.szSerialNumber[0] == 0) {
        node.bSerialNumber = 0;
        return plat::d2xx::ListDevices(index, node.szDescription, kListByDescription) == plat::d2xx::Ok;
    }
    if (std::sscanf(node.szSerialNumber, "ZHF%lu", &number) != 1)
        return false;
    node.dwDeviceNum = uint32_t(number);
    node.bSerialNumber = 1;
    return true;
}

// Lists device index by its serial number: Ok for a listed device, InvalidHandle for one that
// is open elsewhere, another status past the last.
plat::d2xx::Status ListBySerial(uint32_t index, char* serial)
{
    return plat::d2xx::ListDevices(index, serial, kListBySerial);
}

// A device open elsewhere must not end the listing, or the devices after it would not be found.
bool ListingGoesOn(plat::d2xx::Status status)
{
    return status == plat::d2xx::Ok || status == plat::d2xx::InvalidHandle;
}

// Set on the device at opening and remembered in the port, so that ReadWithin can put it back.
constexpr uint32_t kOpeningTimeoutMs = 5000;

// The instrument's transfer settings; their results are not examined.
void Configure(plat::d2xx::Handle device)
{
    plat::d2xx::SetUSBParameters(device, 64, 64);
    plat::d2xx::SetLatencyTimer(device, 1);
    plat::d2xx::SetBaudRate(device, 28800);
    plat::d2xx::SetDataCharacteristics(device, 8, 0, 0);
    plat::d2xx::SetFlowControl(device, plat::d2xx::FLOW_NONE, 0, 0);
    plat::d2xx::SetTimeouts(device, kOpeningTimeoutMs, kOpeningTimeoutMs);
}

}  // namespace

CUsbLinkPort::~CUsbLinkPort()
{
    if (m_hD2xx)
        plat::d2xx::Close(m_hD2xx);
}

CLinkPort::Opening CUsbLinkPort::Open(uint32_t index)
{
    // This index is taken as the first device.
    if (index == 0xFFFFFFFF)
        index = 0;
    // The serial number is taken before the opening, because an open device is no longer listed
    // with Ok.
    if (ListBySerial(index, m_ownNode.szSerialNumber) != plat::d2xx::Ok)
        return deviceRefused;
    m_ownNode.bOpen = 1;
    if (!FillNode(m_ownNode, index))
        return deviceRefused;
    plat::d2xx::Handle device = nullptr;
    if (plat::d2xx::Open(int(index), &device) != plat::d2xx::Ok)
        return deviceRefused;
    Configure(device);
    // Kept only after every step succeeded, so the destructor closes just a device this port
    // opened.
    m_hD2xx = device;
    m_dwDeviceReadTimeout = m_dwDeviceWriteTimeout = kOpeningTimeoutMs;
    return opened;
}

// Counts the devices that list with Ok, plus the held one, which is open and so not among them.
// The index is written only when the count is exactly 1: with a free device at 0, one open
// elsewhere at 1 and a free one at 2, the count is 2 and the index stays untouched.
void CUsbLinkPort::CountDevices(const DEVICE_NODE* held, uint32_t* count, uint32_t* index)
{
    char serial[64];
    uint32_t found = 0;
    uint32_t remembered = 0;
    for (uint32_t i = 0;; ++i) {
        plat::d2xx::Status status = ListBySerial(i, serial);
        if (!ListingGoesOn(status))
            break;
        if (status == plat::d2xx::Ok) {
            ++found;
            remembered = i;
        }
    }
    if (held) {
        // With the held device as the only one, index 0 is reported.
        if (found == 0)
            remembered = 0;
        ++found;
    }
    if (count)
        *count = found;
    if (found == 1 && index)
        *index = remembered;
}

// Takes the array's capacity in capacityCount and returns the number of devices there, which may
// be larger: room for 2 and 3 free devices fill two nodes and return 3. On -1 the count is not
// updated, though nodes may already be written.
int CUsbLinkPort::ListDevices(const DEVICE_NODE* held, uint32_t* capacityCount, DEVICE_NODE* nodes)
{
    if (!capacityCount || !nodes)
        return -1;
    const uint32_t capacity = *capacityCount;
    uint32_t count = 0;
    if (held && capacity >= 1)
        nodes[count++] = *held;
    char serial[64];
    for (uint32_t i = 0;; ++i) {
        plat::d2xx::Status status = ListBySerial(i, serial);
        if (!ListingGoesOn(status))
            break;
        if (status != plat::d2xx::Ok)
            continue;
        if (count < capacity) {
            DEVICE_NODE& node = nodes[count];
            node = DEVICE_NODE{};
            // Must come before FillNode, which reads the serial number from the node.
            std::memcpy(node.szSerialNumber, serial, sizeof serial);
            if (!FillNode(node, i))
                return -1;
        }
        ++count;
    }
    *capacityCount = count;
    return 0;
}

// Only notes the target; the bytes are fetched in WaitRead, so dest must stay valid until then.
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

// The transfer itself happens here and blocks. The time-out argument is not used, as the device's
// own time-outs apply, and a short write gives failed, not timedOut. The count is cleared either
// way, so waiting again does not repeat the transfer.
CLinkPort::Wait CUsbLinkPort::WaitWrite(uint32_t)
{
    uint32_t written = 0;
    bool whole = plat::d2xx::Write(m_hD2xx, m_writeAt, m_writeCount, &written) == plat::d2xx::Ok
                 && written == m_writeCount;
    m_writeCount = 0;
    return whole ? done : failed;
}

// Like WaitWrite: bytes of a short read may already be at the target, but the result is failed.
CLinkPort::Wait CUsbLinkPort::WaitRead(uint32_t)
{
    uint32_t read = 0;
    bool whole = plat::d2xx::Read(m_hD2xx, m_readAt, m_readCount, &read) == plat::d2xx::Ok && read == m_readCount;
    m_readCount = 0;
    return whole ? done : failed;
}

void CUsbLinkPort::Purge()
{
    plat::d2xx::Purge(m_hD2xx, plat::d2xx::PURGE_RX | plat::d2xx::PURGE_TX);
    m_readCount = 0;
    m_writeCount = 0;
}

void CUsbLinkPort::SetDeviceTimeouts(uint32_t readMs, uint32_t writeMs)
{
    plat::d2xx::SetTimeouts(m_hD2xx, readMs, writeMs);
    // Remembered because ReadWithin changes the read time-out for a moment and must restore these
    // values.
    m_dwDeviceReadTimeout = readMs;
    m_dwDeviceWriteTimeout = writeMs;
}

// Borrows the device's read time-out for one read and restores it even when the read failed. Fewer
// than n bytes are a normal result here, unlike in WaitRead.
uint32_t CUsbLinkPort::ReadWithin(uint8_t* dest, uint32_t n, uint32_t ms)
{
    uint32_t read = 0;
    plat::d2xx::SetTimeouts(m_hD2xx, ms, m_dwDeviceWriteTimeout);
    bool ok = plat::d2xx::Read(m_hD2xx, dest, n, &read) == plat::d2xx::Ok;
    plat::d2xx::SetTimeouts(m_hD2xx, m_dwDeviceReadTimeout, m_dwDeviceWriteTimeout);
    return ok ? read : 0;
}

int CUsbLinkPort::ProgramEEPROM(const plat::d2xx::ProgramData* data)
{
    // Without an open device nothing is done and the result is 0, the same as for success; -1
    // means the device refused.
    if (!m_hD2xx)
        return 0;
    return plat::d2xx::ProgramEEPROM(m_hD2xx, data) == plat::d2xx::Ok ? 0 : -1;
}

int CUsbLinkPort::CyclePort()
{
    if (!m_hD2xx)
        return 0;
    return plat::d2xx::CyclePort(m_hD2xx) == plat::d2xx::Ok ? 0 : -1;
}
