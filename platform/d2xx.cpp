// The USB chip calls on libftdi1 for real devices and on Unix sockets for the emulator's virtual
// devices; $ZEMIL_D2XX, read at each listing and opening, chooses between them.
#include "platform/d2xx.h"

#include "platform/clock.h"

#include <libftdi1/ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <set>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace plat::d2xx {

// One open device of either back end.
class Device {
public:
    // Close deletes through this base, so the destructor must be virtual for the back end to
    // release its descriptors or context.
    virtual ~Device() = default;
    virtual Status SetUSBParameters(uint32_t in, uint32_t out) = 0;
    virtual Status SetLatencyTimer(uint8_t ms) = 0;
    virtual Status SetBaudRate(uint32_t baud) = 0;
    virtual Status SetDataCharacteristics(uint8_t bits, uint8_t stop, uint8_t parity) = 0;
    virtual Status SetFlowControl(uint16_t flow, uint8_t xon, uint8_t xoff) = 0;
    // Read and Write may store to *count without a test, because the free functions below have
    // already refused null pointers.
    virtual Status Read(uint8_t* buffer, uint32_t n, uint32_t* count) = 0;
    virtual Status Write(const uint8_t* data, uint32_t n, uint32_t* count) = 0;
    virtual Status Purge(uint32_t mask) = 0;
    virtual Status ProgramEEPROM(const ProgramData& data) = 0;
    virtual Status CyclePort() = 0;

    // Both back ends look at these at the start of a transfer, so a change counts from the next
    // Read or Write.
    void SetTimeouts(uint32_t readMs, uint32_t writeMs)
    {
        m_readTimeout = readMs;
        m_writeTimeout = writeMs;
    }

protected:
    uint32_t m_readTimeout = 5000;
    uint32_t m_writeTimeout = 5000;
};

namespace {

// The vendor id is in the high 16 bits and the product id in the low 16: 0x0403 and 0x6001 are
// kept as 0x04036001.
std::atomic<uint32_t> g_ids{0};

// The buffer must have room for 64 bytes. A text of 70 characters is cut to its first 63, and the
// terminator takes the last byte.
void CopyString(char* buffer, const std::string& text)
{
    size_t n = std::min<size_t>(text.size(), 63);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

// An empty value counts as unset, so it selects the real devices.
const char* VirtualFolder()
{
    const char* folder = std::getenv("ZEMIL_D2XX");
    return folder && *folder ? folder : nullptr;
}

// ---- virtual devices of the emulator ----

std::string VirtualPath(uint32_t index, const char* suffix)
{
    // VirtualFolder must not be null here, since a std::string cannot be made from a null pointer;
    // the callers get here only after that choice was made. Folder "run/usb", index 2 and ".info"
    // give "run/usb/2.info".
    return std::string(VirtualFolder()) + "/" + std::to_string(index) + suffix;
}

// Fails only when the file cannot be opened. A missing second line still succeeds and leaves the
// description empty.
bool ReadVirtualInfo(uint32_t index, std::string& serial, std::string& description)
{
    std::ifstream info(VirtualPath(index, ".info"));
    if (!info)
        return false;
    std::getline(info, serial);
    std::getline(info, description);
    return true;
}

class VirtualDevice : public Device {
public:
    // Takes over both descriptors; the destructor closes them, and closing the lock's descriptor
    // lets the next opener in.
    VirtualDevice(uint32_t index, int socket, int lock) : m_index(index), m_socket(socket), m_lock(lock) {}
    ~VirtualDevice() override
    {
        ::close(m_socket);
        ::close(m_lock);
    }

    Status SetUSBParameters(uint32_t, uint32_t) override { return Ok; }
    Status SetLatencyTimer(uint8_t) override { return Ok; }
    Status SetBaudRate(uint32_t baud) override { return baud ? Ok : InvalidParameter; }
    Status SetDataCharacteristics(uint8_t bits, uint8_t stop, uint8_t parity) override
    {
        // The same limits as FtdiDevice, so a setting refused by one back end is refused by the
        // other: 7 or 8 data bits, stop code 0 or 2, parity code 0 to 4.
        return (bits == 7 || bits == 8) && (stop == 0 || stop == 2) && parity <= 4 ? Ok : InvalidParameter;
    }
    Status SetFlowControl(uint16_t, uint8_t, uint8_t) override { return Ok; }

    Status Read(uint8_t* buffer, uint32_t n, uint32_t* count) override
    {
        return Move(buffer, n, count, m_readTimeout, true);
    }
    Status Write(const uint8_t* data, uint32_t n, uint32_t* count) override
    {
        // The cast only lets both directions share Move; send does not change the bytes.
        return Move(const_cast<uint8_t*>(data), n, count, m_writeTimeout, false);
    }

    Status Purge(uint32_t mask) override
    {
        uint8_t scrap[256];
        // Drops what has already arrived and stops as soon as recv would have to wait. Bytes
        // already sent cannot be called back, so PURGE_TX has no effect here.
        if (mask & PURGE_RX)
            while (::recv(m_socket, scrap, sizeof scrap, MSG_DONTWAIT) > 0) {
            }
        return Ok;
    }

    // The new strings take effect at the next listing, as after re-plugging a real device.
    Status ProgramEEPROM(const ProgramData& data) override
    {
        std::string path = VirtualPath(m_index, ".info");
        // The strings go into a file beside the real one and are renamed over it, so a listing at
        // the same moment reads the old pair or the new pair, not half of one.
        std::string temporary = path + ".new";
        {
            // The inner scope closes the stream before the rename, so the text has left its buffer
            // by then.
            std::ofstream info(temporary, std::ios::trunc);
            info << data.SerialNumber << '\n' << data.Description << '\n';
            if (!info)
                return EepromWriteFailed;
        }
        return std::rename(temporary.c_str(), path.c_str()) == 0 ? Ok : EepromWriteFailed;
    }
    Status CyclePort() override { return Ok; }

private:
    // Tries the transfer first and waits only when the socket has nothing to give or no room. With
    // n of 0 it returns Ok at once and a count of 0.
    Status Move(uint8_t* bytes, uint32_t n, uint32_t* count, uint32_t timeoutMs, bool reading)
    {
        uint32_t done = 0;
        // One deadline serves the whole call, but it is looked at only when no byte could be
        // moved; a steady flow is not cut off by it.
        const int64_t end = RealMilliseconds() + timeoutMs;
        while (done < n) {
            // MSG_NOSIGNAL makes a send to a closed peer fail with an error; without it SIGPIPE
            // would end the process.
            ssize_t got = reading ? ::recv(m_socket, bytes + done, n - done, MSG_DONTWAIT)
                                  : ::send(m_socket, bytes + done, n - done, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (got > 0) {
                done += uint32_t(got);
                continue;
            }
            // At least one byte is asked for here, so 0 from recv means that the peer closed the
            // stream. EAGAIN and EINTR are no failures: they go on to the deadline test and
            // another try.
            if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                *count = done;
                return IoError;  // the emulator is gone
            }
            int64_t left = end - RealMilliseconds();
            // Running out of time is not an error: if 4 of 10 bytes came, the result is Ok with a
            // count of 4.
            if (left <= 0)
                break;
            // The result of poll is not needed. Whether it woke for data, an error or the
            // time-out, the next recv or send finds out.
            pollfd p{m_socket, short(reading ? POLLIN : POLLOUT), 0};
            ::poll(&p, 1, int(left));
        }
        *count = done;
        return Ok;
    }

    uint32_t m_index;
    int m_socket;
    // Not read again after construction; holding it open is what keeps the device marked as taken.
    int m_lock;
};

// A device that is open cannot be asked for its strings, as with the real library.
Status ListVirtual(uint32_t index, char* buffer, uint32_t flags)
{
    std::string serial, description;
    if (!ReadVirtualInfo(index, serial, description))
        return DeviceNotFound;
    // The opener holds an exclusive lock, so a shared one is refused while the device is open.
    // Shared locks get along with each other, so two listings don't report each other as busy.
    // Closing the probe gives its lock back.
    int probe = ::open(VirtualPath(index, ".info").c_str(), O_RDONLY | O_CLOEXEC);
    bool busy = probe >= 0 && ::flock(probe, LOCK_SH | LOCK_NB) != 0;
    if (probe >= 0)
        ::close(probe);
    if (busy)
        return InvalidHandle;
    CopyString(buffer, (flags & BY_DESCRIPTION) ? description : serial);
    return Ok;
}

// A device is held by one opener at a time: the lock on its .info file says who.
Status OpenVirtual(uint32_t index, Handle* handle)
{
    int lock = ::open(VirtualPath(index, ".info").c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0)
        return DeviceNotFound;
    // LOCK_NB answers at once instead of waiting for the holder. The lock belongs to this one
    // opening of the file, so a second Open in the same process is refused too.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return DeviceNotOpened;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = VirtualPath(index, ".sock");
    int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The order matters: strcpy runs only after the length test has left room for the terminator,
    // and connect only after the copy. The comma operator keeps all of it in one condition with
    // one clean-up.
    if (path.size() >= sizeof address.sun_path || s < 0
        || (std::strcpy(address.sun_path, path.c_str()),
            ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)) {
        // The socket may be valid here, when the path was too long or the connection was refused.
        if (s >= 0)
            ::close(s);
        ::close(lock);
        return DeviceNotOpened;
    }
    *handle = new VirtualDevice(index, s, lock);
    return Ok;
}

// ---- real devices on libftdi1 ----

uint16_t Vendor() { return uint16_t(g_ids.load() >> 16); }
// The cast keeps the low 16 bits and drops the vendor half.
uint16_t Product() { return uint16_t(g_ids.load()); }

// The list of attached devices, freed with the object.
class FtdiList {
public:
    explicit FtdiList(ftdi_context* context)
    {
        // The count is negative when the search failed; At then answers null as it does past the
        // end.
        m_count = ftdi_usb_find_all(context, &m_list, Vendor(), Product());
    }
    ~FtdiList() { ftdi_list_free(&m_list); }
    // The device belongs to the list and must be used, or opened, before the list goes out of
    // scope.
    libusb_device* At(uint32_t index) const
    {
        ftdi_device_list* node = m_list;
        for (uint32_t i = 0; node && i < index; ++i)
            node = node->next;
        return m_count > 0 && node ? node->dev : nullptr;
    }

private:
    ftdi_device_list* m_list = nullptr;
    int m_count = 0;
};

// Devices this process has open, by bus and address: listing does not ask them for strings.
std::mutex g_openMutex;
// Guarded by g_openMutex and filled and emptied by FtdiDevice's constructor and destructor.
std::set<uint32_t> g_open;

// The bus number goes above the 8-bit address: bus 1, address 5 gives 0x0105.
uint32_t Place(libusb_device* device)
{
    return uint32_t(libusb_get_bus_number(device)) << 8 | libusb_get_device_address(device);
}

// Owns a context whose device is already open, and keeps the device's place registered for as long
// as it lives.
class FtdiDevice : public Device {
public:
    FtdiDevice(ftdi_context* context, uint32_t place) : m_context(context), m_place(place)
    {
        std::lock_guard lock(g_openMutex);
        g_open.insert(place);
    }
    ~FtdiDevice() override
    {
        // The device is closed before its place is erased, so a listing on another thread cannot
        // take it for free while it is still open.
        ftdi_usb_close(m_context);
        ftdi_free(m_context);
        std::lock_guard lock(g_openMutex);
        g_open.erase(m_place);
    }

    Status SetUSBParameters(uint32_t in, uint32_t out) override
    {
        // Both sizes are set even if one call fails, and the bitwise or is zero only if both
        // returned zero.
        return Result(ftdi_read_data_set_chunksize(m_context, in) | ftdi_write_data_set_chunksize(m_context, out));
    }
    Status SetLatencyTimer(uint8_t ms) override { return Result(ftdi_set_latency_timer(m_context, ms)); }
    Status SetBaudRate(uint32_t baud) override { return Result(ftdi_set_baudrate(m_context, int(baud))); }
    Status SetDataCharacteristics(uint8_t bits, uint8_t stop, uint8_t parity) override
    {
        // Checked first because the cast to ftdi_parity_type below would let a value outside the
        // enumeration through.
        if ((bits != 7 && bits != 8) || (stop != 0 && stop != 2) || parity > 4)
            return InvalidParameter;
        return Result(ftdi_set_line_property(m_context, bits == 7 ? BITS_7 : BITS_8,
                                             stop == 0 ? STOP_BIT_1 : STOP_BIT_2, ftdi_parity_type(parity)));
    }
    Status SetFlowControl(uint16_t flow, uint8_t xon, uint8_t xoff) override
    {
        // Software flow control needs the two characters and so has its own call; the other FLOW_
        // values go to libftdi unchanged.
        if (flow == FLOW_XON_XOFF)
            return Result(ftdi_setflowctrl_xonxoff(m_context, xon, xoff));
        return Result(ftdi_setflowctrl(m_context, flow));
    }

    Status Read(uint8_t* buffer, uint32_t n, uint32_t* count) override
    {
        // ftdi_read_data may return fewer bytes than asked, even 0 when nothing has come, so the
        // loop asks again until n bytes are there or the deadline passes.
        uint32_t done = 0;
        const int64_t end = RealMilliseconds() + m_readTimeout;
        while (done < n) {
            int64_t left = end - RealMilliseconds();
            if (left <= 0)
                break;
            // A pass gets only the time that is left: after 300 ms of a 5000 ms time-out the next
            // one gets 4700.
            m_context->usb_read_timeout = int(left);
            int got = ftdi_read_data(m_context, buffer + done, int(n - done));
            if (got < 0) {
                *count = done;
                return IoError;
            }
            done += uint32_t(got);
        }
        *count = done;
        return Ok;
    }
    Status Write(const uint8_t* data, uint32_t n, uint32_t* count) override
    {
        // One library call does the whole write. When it fails the count is 0, while the virtual
        // device reports the bytes that went out before the failure.
        m_context->usb_write_timeout = int(m_writeTimeout);
        int got = ftdi_write_data(m_context, data, int(n));
        *count = got > 0 ? uint32_t(got) : 0;
        return got < 0 ? IoError : Ok;
    }
    Status Purge(uint32_t mask) override
    {
        // Both flushes are tried even when the first fails; either failure gives IoError.
        int r = 0;
        if (mask & PURGE_RX)
            r |= ftdi_tciflush(m_context);
        if (mask & PURGE_TX)
            r |= ftdi_tcoflush(m_context);
        return Result(r);
    }

    Status ProgramEEPROM(const ProgramData& data) override
    {
        // The order is fixed: the defaults come first because they would overwrite the single
        // values, then the image is built from them, then it is written. The chain stops at the
        // first failure, so nothing is written from a half-made image. ftdi_eeprom_build returns a
        // size on success, which is why it alone is tested for a negative result.
        if (ftdi_eeprom_initdefaults(m_context, const_cast<char*>(data.Manufacturer.c_str()),
                                     const_cast<char*>(data.Description.c_str()),
                                     const_cast<char*>(data.SerialNumber.c_str()))
                != 0
            || ftdi_set_eeprom_value(m_context, VENDOR_ID, data.VendorId) != 0
            || ftdi_set_eeprom_value(m_context, PRODUCT_ID, data.ProductId) != 0
            || ftdi_set_eeprom_value(m_context, MAX_POWER, data.MaxPower) != 0
            || ftdi_set_eeprom_value(m_context, SELF_POWERED, data.SelfPowered) != 0
            || ftdi_set_eeprom_value(m_context, REMOTE_WAKEUP, data.RemoteWakeup) != 0
            || ftdi_eeprom_build(m_context) < 0 || ftdi_write_eeprom(m_context) != 0)
            return EepromWriteFailed;
        return Ok;
    }
    Status CyclePort() override
    {
        return m_context->usb_dev && libusb_reset_device(m_context->usb_dev) == 0 ? Ok : IoError;
    }

private:
    static Status Result(int code) { return code == 0 ? Ok : IoError; }

    ftdi_context* m_context;
    uint32_t m_place;
};

bool IsOpenHere(libusb_device* device)
{
    std::lock_guard lock(g_openMutex);
    return g_open.count(Place(device)) != 0;
}

Status ListFtdi(uint32_t index, char* buffer, uint32_t flags)
{
    ftdi_context* context = ftdi_new();
    if (!context)
        return InsufficientResources;
    Status status = DeviceNotFound;
    {
        // The inner scope frees the list while the context it came from still exists; ftdi_free
        // must come after it.
        FtdiList list(context);
        libusb_device* device = list.At(index);
        if (device && IsOpenHere(device)) {
            status = InvalidHandle;
        } else if (device) {
            char serial[64] = {}, description[64] = {};
            // A device that is there but gives no strings answers InvalidHandle, so a caller
            // counting up the indexes can go on past it and stop at DeviceNotFound.
            status = ftdi_usb_get_strings(context, device, nullptr, 0, description, sizeof description,
                                          serial, sizeof serial)
                             == 0
                         ? Ok
                         : InvalidHandle;
            if (status == Ok)
                CopyString(buffer, (flags & BY_DESCRIPTION) ? description : serial);
        }
    }
    ftdi_free(context);
    return status;
}

Status OpenFtdi(uint32_t index, Handle* handle)
{
    ftdi_context* context = ftdi_new();
    if (!context)
        return InsufficientResources;
    Status status = DeviceNotFound;
    uint32_t place = 0;
    {
        FtdiList list(context);
        if (libusb_device* device = list.At(index)) {
            // Taken now, because the device pointer must not be used once the list is freed.
            place = Place(device);
            status = ftdi_usb_open_dev(context, device) == 0 ? Ok : DeviceNotOpened;
        }
    }
    // No FtdiDevice has taken the context over yet, so it is freed here; after success its
    // destructor does that.
    if (status != Ok) {
        ftdi_free(context);
        return status;
    }
    *handle = new FtdiDevice(context, place);
    return Ok;
}

}  // namespace

void SetVIDPID(uint16_t vendorId, uint16_t productId) { g_ids = uint32_t(vendorId) << 16 | productId; }

Status ListDevices(uint32_t index, char* buffer, uint32_t flags)
{
    // The index flag and at least one string flag are required. With both string flags set, the
    // description is given.
    if (!buffer || !(flags & LIST_BY_INDEX) || !(flags & (BY_SERIAL_NUMBER | BY_DESCRIPTION)))
        return InvalidParameter;
    return VirtualFolder() ? ListVirtual(index, buffer, flags) : ListFtdi(index, buffer, flags);
}

Status Open(int index, Handle* handle)
{
    // Once the arguments pass, the handle is cleared before the attempt, so a failed opening
    // leaves null and not an old value.
    if (!handle || index < 0)
        return InvalidParameter;
    *handle = nullptr;
    return VirtualFolder() ? OpenVirtual(uint32_t(index), handle) : OpenFtdi(uint32_t(index), handle);
}

Status Close(Handle handle)
{
    if (!handle)
        return InvalidHandle;
    // The pointer is dead after this; the caller must drop its copies.
    delete handle;
    return Ok;
}

// Here and in the calls below only a null handle is recognised, so a closed one must not be passed
// in.
Status SetUSBParameters(Handle h, uint32_t in, uint32_t out) { return h ? h->SetUSBParameters(in, out) : InvalidHandle; }
Status SetLatencyTimer(Handle h, uint8_t ms) { return h ? h->SetLatencyTimer(ms) : InvalidHandle; }
Status SetBaudRate(Handle h, uint32_t baud) { return h ? h->SetBaudRate(baud) : InvalidHandle; }
Status SetDataCharacteristics(Handle h, uint8_t bits, uint8_t stop, uint8_t parity)
{
    return h ? h->SetDataCharacteristics(bits, stop, parity) : InvalidHandle;
}
Status SetFlowControl(Handle h, uint16_t flow, uint8_t xon, uint8_t xoff)
{
    return h ? h->SetFlowControl(flow, xon, xoff) : InvalidHandle;
}
Status SetTimeouts(Handle h, uint32_t readMs, uint32_t writeMs)
{
    if (!h)
        return InvalidHandle;
    h->SetTimeouts(readMs, writeMs);
    return Ok;
}

Status Read(Handle h, void* buffer, uint32_t n, uint32_t* count)
{
    if (!h)
        return InvalidHandle;
    if (!buffer || !count)
        return InvalidParameter;
    return h->Read(static_cast<uint8_t*>(buffer), n, count);
}

Status Write(Handle h, const void* data, uint32_t n, uint32_t* count)
{
    if (!h)
        return InvalidHandle;
    if (!data || !count)
        return InvalidParameter;
    return h->Write(static_cast<const uint8_t*>(data), n, count);
}

Status Purge(Handle h, uint32_t mask) { return h ? h->Purge(mask) : InvalidHandle; }

Status ProgramEEPROM(Handle h, const ProgramData* data)
{
    if (!h)
        return InvalidHandle;
    // The handle is judged first: null for both gives InvalidHandle.
    return data ? h->ProgramEEPROM(*data) : InvalidParameter;
}

Status CyclePort(Handle h) { return h ? h->CyclePort() : InvalidHandle; }

}  // namespace plat::d2xx
