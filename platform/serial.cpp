// COM ports on termios2: raw mode, any baud rate through BOTHER, poll-based time-outs.
// Only the kernel's termios2 headers are used here: glibc's <termios.h> clashes with them.
#include "platform/serial.h"

#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "platform/windowlist.h"

#include <algorithm>
#include <asm/termbits.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <strings.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr const char* kSerialComm = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

// "COMn" in any case: its number, else 0.
int ComNumber(const std::string& name)
{
    if (name.size() < 4 || strncasecmp(name.c_str(), "COM", 3) != 0)
        return 0;
    int number = 0;
    for (size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || number > 100000)
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// The alias table's entries: device path and COMn name.
using Aliases = std::vector<std::pair<std::string, std::string>>;

Aliases ReadAliases(HKEY key)
{
    Aliases aliases;
    for (DWORD i = 0;; ++i) {
        char name[512];
        BYTE data[64];
        DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
        LONG result = RegEnumValue(key, i, name, &nameSize, nullptr, &type, data, &dataSize);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        if (result == ERROR_SUCCESS && type == REG_SZ && dataSize > 0 && data[dataSize - 1] == 0)
            aliases.emplace_back(name, reinterpret_cast<char*>(data));
    }
    return aliases;
}

void WriteAlias(HKEY key, const std::string& device, int number)
{
    std::string com = "COM" + std::to_string(number);
    RegSetValueEx(key, device.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(com.c_str()), DWORD(com.size() + 1));
}

// The serial devices the kernel has: real 8250-type ports (type not 0) and every other tty
// with a device behind it (USB adapters, modems).
std::vector<std::string> PresentDevices()
{
    std::vector<std::string> devices;
    // Tests see only the pseudo-terminals they name: none of them may reach the machine's ports.
    if (const char* none = std::getenv("ZEMIL_NO_REAL_PORTS"); none && *none == '1')
        return devices;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/tty", error)) {
        std::string name = entry.path().filename().string();
        std::ifstream type(entry.path() / "type");
        int value = 0;
        bool real = type ? bool(type >> value) && value != 0
                         : name.rfind("ttyS", 0) != 0 && std::filesystem::exists(entry.path() / "device", error);
        if (real)
            devices.push_back("/dev/" + name);
    }
    std::sort(devices.begin(), devices.end());
    return devices;
}

class SerialCommKey {
public:
    explicit SerialCommKey(const char* path = kSerialComm)
    {
        if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &m_key, nullptr)
            != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~SerialCommKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// A pseudo-terminal's name is taken again by the next one opened once its owner has ended, so
// its alias lives only as long as the process that gave it (kept beside the table, by device:
// "pid start").
constexpr const char* kPseudoTerminalOwners = "HARDWARE\\DEVICEMAP\\SERIALCOMM\\Owners";

bool IsPseudoTerminal(const std::string& device) { return device.rfind("/dev/pts/", 0) == 0; }

void RecordOwner(const std::string& device)
{
    SerialCommKey owners(kPseudoTerminalOwners);
    DWORD pid = static_cast<DWORD>(::getpid());
    std::string owner = Format("%u %llu", pid, static_cast<unsigned long long>(WindowList::ProcessStart(pid)));
    if (owners.Get())
        RegSetValueEx(owners.Get(), device.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(owner.c_str()),
                      DWORD(owner.size() + 1));
}

// False for a pseudo-terminal whose owner is gone (or was never recorded).
bool OwnerRuns(const std::string& device)
{
    if (!IsPseudoTerminal(device))
        return true;
    SerialCommKey owners(kPseudoTerminalOwners);
    char owner[64] = {};
    DWORD size = sizeof owner - 1, type = 0;
    if (!owners.Get() ||
        RegQueryValueEx(owners.Get(), device.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(owner), &size) !=
            ERROR_SUCCESS)
        return false;
    unsigned pid = 0;
    unsigned long long start = 0;
    return std::sscanf(owner, "%u %llu", &pid, &start) == 2 && start != 0 &&
           WindowList::ProcessStart(pid) == start;
}

void FillOnce()
{
    static std::once_flag once;
    std::call_once(once, UpdateSerialComm);
}

std::string DevicePath(const std::string& name)
{
    std::string path = name.rfind("\\\\.\\", 0) == 0 ? name.substr(4) : name;
    if (ComNumber(path) == 0)
        return path.rfind('/', 0) == 0 ? path : "/nonexistent/" + path;
    std::string device = ComDevice(path);
    return device.empty() ? "/nonexistent/" + path : device;
}

tcflag_t ByteSizeFlag(uint8_t size)
{
    return size == 5 ? CS5 : size == 6 ? CS6 : size == 7 ? CS7 : CS8;
}

// Raw line: no input or output processing, no echo, no signals; reads driven by poll.
void MakeRaw(termios2& t)
{
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | INPCK);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag |= CREAD | CLOCAL;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
}

}  // namespace

SerialPort::~SerialPort() { Close(); }

bool SerialPort::Fail()
{
    m_lastError = errno;
    return false;
}

bool SerialPort::Open(const std::string& name)
{
    Close();
    std::string path = DevicePath(name);
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail();
    // Not shared: the advisory lock holds against our own processes even where the
    // exclusive-open flag does not (it does not stop a privileged opener).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_lastError = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    termios2 t{};
    if (::ioctl(fd, TCGETS2, &t) != 0) {
        m_lastError = errno;
        ::close(fd);
        return false;
    }
    MakeRaw(t);
    if (::ioctl(fd, TCSETS2, &t) != 0) {
        m_lastError = errno;
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TCFLSH, TCIOFLUSH);  // a port opens with empty queues
    m_fd = fd;
    m_dcb = DCB{};
    m_timeouts = COMMTIMEOUTS{};
    struct serial_icounter_struct counts {};
    if (::ioctl(fd, TIOCGICOUNT, &counts) == 0) {
        uint32_t now[5] = {uint32_t(counts.buf_overrun), uint32_t(counts.overrun),
                           uint32_t(counts.parity), uint32_t(counts.frame), uint32_t(counts.brk)};
        std::memcpy(m_counts, now, sizeof now);
    }
    return true;
}

void SerialPort::Close()
{
    if (m_fd >= 0) {
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
    }
    m_fd = -1;
}

// The settings as last set, with the baud rate the line really runs at (a pseudo-terminal
// forces 8 data bits and no parity, so those are not read back).
bool SerialPort::GetCommState(DCB& dcb)
{
    termios2 t{};
    if (m_fd < 0 || ::ioctl(m_fd, TCGETS2, &t) != 0)
        return Fail();
    dcb = m_dcb;
    dcb.BaudRate = t.c_ospeed;
    return true;
}

bool SerialPort::SetCommState(const DCB& dcb)
{
    termios2 t{};
    if (m_fd < 0 || ::ioctl(m_fd, TCGETS2, &t) != 0)
        return Fail();
    tcflag_t size = ByteSizeFlag(dcb.ByteSize);
    if (dcb.BaudRate == 0 || dcb.ByteSize < 5 || dcb.ByteSize > 8 || dcb.Parity > SPACEPARITY || dcb.StopBits > TWOSTOPBITS) {
        m_lastError = EINVAL;
        return false;
    }
    MakeRaw(t);
    t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT) | CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT) | size;
    t.c_ispeed = t.c_ospeed = dcb.BaudRate;
    if (dcb.StopBits != ONESTOPBIT)
        t.c_cflag |= CSTOPB;  // Linux has no one and a half: two stop bits come nearest
    switch (dcb.Parity) {
    case ODDPARITY: t.c_cflag |= PARENB | PARODD; break;
    case EVENPARITY: t.c_cflag |= PARENB; break;
    case MARKPARITY: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case SPACEPARITY: t.c_cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    if (dcb.fParity)
        t.c_iflag |= INPCK;
    if (dcb.fOutxCtsFlow || dcb.fRtsControl == LINE_HANDSHAKE)
        t.c_cflag |= CRTSCTS;
    if (dcb.fOutX)
        t.c_iflag |= IXON;
    if (dcb.fInX)
        t.c_iflag |= IXOFF;
    t.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar);
    t.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar);
    if (::ioctl(m_fd, TCSETS2, &t) != 0)
        return Fail();
    m_dcb = dcb;
    m_dcb.DCBlength = sizeof(DCB);
    return ApplyLines(dcb);
}

// DTR and RTS as the settings ask; devices without modem lines (pseudo-terminals) ignore it.
bool SerialPort::ApplyLines(const DCB& dcb)
{
    int dtr = TIOCM_DTR;
    int rts = TIOCM_RTS;
    ::ioctl(m_fd, dcb.fDtrControl == LINE_DISABLE ? TIOCMBIC : TIOCMBIS, &dtr);
    if (dcb.fRtsControl != LINE_HANDSHAKE)
        ::ioctl(m_fd, dcb.fRtsControl == LINE_DISABLE ? TIOCMBIC : TIOCMBIS, &rts);
    return true;
}

bool SerialPort::SetCommTimeouts(const COMMTIMEOUTS& timeouts)
{
    m_timeouts = timeouts;
    return m_fd >= 0;
}

// Moves bytes until n are done, the total time (-1: none) is out, or no byte came within the
// interval (-1: none) after the first one. A total of 0 takes only what is ready now.
int SerialPort::Transfer(void* buffer, size_t n, int64_t totalMs, int64_t intervalMs, bool reading)
{
    if (m_fd < 0) {
        m_lastError = EBADF;
        return -1;
    }
    auto* bytes = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    // The clock is read only where a time-out needs it: an exchange is a write and a read.
    const int64_t deadline = totalMs > 0 ? RealMilliseconds() + totalMs : totalMs == 0 ? 0 : INT64_MAX;
    int64_t last = 0;
    // A read that may wait waits first: the answer to what was just written is not there yet,
    // and a read that finds nothing costs a system call as the wait does.
    bool waitFirst = reading && totalMs != 0;
    while (done < n) {
        ssize_t got = waitFirst ? 0 : reading ? ::read(m_fd, bytes + done, n - done) : ::write(m_fd, bytes + done, n - done);
        waitFirst = false;
        if (got > 0) {
            done += static_cast<size_t>(got);
            if (intervalMs >= 0)
                last = RealMilliseconds();
            continue;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            m_lastError = errno;
            return -1;
        }
        int64_t until = deadline;
        if (intervalMs >= 0 && done > 0)
            until = std::min(until, last + intervalMs);
        int64_t wait = -1;
        if (until != INT64_MAX) {
            wait = until - RealMilliseconds();
            if (wait <= 0)
                break;
        }
        pollfd p{m_fd, short(reading ? POLLIN : POLLOUT), 0};
        int ready = ::poll(&p, 1, wait < 0 ? -1 : static_cast<int>(wait));
        if (ready < 0 && errno != EINTR) {
            m_lastError = errno;
            return -1;
        }
        if (ready > 0 && (p.revents & (POLLERR | POLLNVAL))) {
            m_lastError = EIO;
            return -1;
        }
        if (ready > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN)) {
            m_lastError = EIO;  // the other end of the line is gone
            return -1;
        }
    }
    return static_cast<int>(done);
}

int SerialPort::Read(void* buffer, size_t n)
{
    const COMMTIMEOUTS& t = m_timeouts;
    if (t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0 && t.ReadTotalTimeoutConstant == 0)
        return Transfer(buffer, n, 0, -1, true);
    if (t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == MAXDWORD && n > 0) {
        // The first byte within the constant, then whatever else is there.
        int first = Transfer(buffer, 1, t.ReadTotalTimeoutConstant, -1, true);
        if (first <= 0)
            return first;
        int more = Transfer(static_cast<uint8_t*>(buffer) + 1, n - 1, 0, -1, true);
        return more < 0 ? more : 1 + more;
    }
    int64_t total = (t.ReadTotalTimeoutMultiplier || t.ReadTotalTimeoutConstant)
                        ? int64_t(t.ReadTotalTimeoutMultiplier) * int64_t(n) + t.ReadTotalTimeoutConstant
                        : -1;
    int64_t interval = t.ReadIntervalTimeout ? int64_t(t.ReadIntervalTimeout) : -1;
    return Transfer(buffer, n, total, interval, true);
}

int SerialPort::Read(void* buffer, size_t n, uint32_t timeoutMs)
{
    return Transfer(buffer, n, timeoutMs, -1, true);
}

int SerialPort::Write(const void* data, size_t n)
{
    const COMMTIMEOUTS& t = m_timeouts;
    int64_t total = (t.WriteTotalTimeoutMultiplier || t.WriteTotalTimeoutConstant)
                        ? int64_t(t.WriteTotalTimeoutMultiplier) * int64_t(n) + t.WriteTotalTimeoutConstant
                        : -1;
    return Transfer(const_cast<void*>(data), n, total, -1, false);
}

int SerialPort::Write(const void* data, size_t n, uint32_t timeoutMs)
{
    return Transfer(const_cast<void*>(data), n, timeoutMs, -1, false);
}

bool SerialPort::Purge(uint32_t flags)
{
    if (m_fd < 0) {
        errno = EBADF;
        return Fail();
    }
    bool rx = flags & (PURGE_RXABORT | PURGE_RXCLEAR);
    bool tx = flags & (PURGE_TXABORT | PURGE_TXCLEAR);
    if (!rx && !tx)
        return true;
    int queue = rx && tx ? TCIOFLUSH : rx ? TCIFLUSH : TCOFLUSH;
    return ::ioctl(m_fd, TCFLSH, queue) == 0 || Fail();
}

uint32_t SerialPort::BytesWaiting()
{
    int n = 0;
    if (m_fd < 0 || ::ioctl(m_fd, FIONREAD, &n) != 0)
        return 0;
    return static_cast<uint32_t>(n);
}

bool SerialPort::ClearCommError(uint32_t* errors, COMSTAT* stat)
{
    if (m_fd < 0) {
        errno = EBADF;
        return Fail();
    }
    uint32_t flags = 0;
    struct serial_icounter_struct counts {};
    if (::ioctl(m_fd, TIOCGICOUNT, &counts) == 0) {
        const uint32_t now[5] = {uint32_t(counts.buf_overrun), uint32_t(counts.overrun),
                                 uint32_t(counts.parity), uint32_t(counts.frame), uint32_t(counts.brk)};
        const uint32_t bits[5] = {CE_RXOVER, CE_OVERRUN, CE_RXPARITY, CE_FRAME, CE_BREAK};
        for (int i = 0; i < 5; ++i) {
            if (now[i] != m_counts[i])
                flags |= bits[i];
            m_counts[i] = now[i];
        }
    }
    if (errors)
        *errors = flags;
    if (stat) {
        int out = 0;
        stat->cbInQue = BytesWaiting();
        stat->cbOutQue = ::ioctl(m_fd, TIOCOUTQ, &out) == 0 ? static_cast<uint32_t>(out) : 0;
    }
    return true;
}

void UpdateSerialComm()
{
    SerialCommKey key;
    if (!key.Get())
        return;
    Aliases aliases = ReadAliases(key.Get());
    std::set<int> taken;
    std::set<std::string> named;
    for (const auto& [device, com] : aliases) {
        if (::access(device.c_str(), F_OK) != 0 || ComNumber(com) == 0 || !OwnerRuns(device)) {
            RegDeleteValue(key.Get(), device.c_str());
            continue;
        }
        taken.insert(ComNumber(com));
        named.insert(device);
    }
    auto next = [&taken] {
        int n = 1;
        while (taken.count(n))
            ++n;
        return n;
    };
    std::vector<std::string> others;
    for (const std::string& device : PresentDevices()) {
        if (named.count(device))
            continue;
        int wanted = device.rfind("/dev/ttyS", 0) == 0 ? std::atoi(device.c_str() + 9) + 1 : 0;
        if (wanted == 0) {
            others.push_back(device);
            continue;
        }
        int number = taken.count(wanted) ? next() : wanted;
        taken.insert(number);
        WriteAlias(key.Get(), device, number);
    }
    for (const std::string& device : others) {
        int number = next();
        taken.insert(number);
        WriteAlias(key.Get(), device, number);
    }
}

bool SetComAlias(const std::string& comName, const std::string& device)
{
    int number = ComNumber(comName);
    if (number == 0 || device.empty())
        return false;
    FillOnce();
    RemoveComAlias(comName);
    SerialCommKey key;
    if (!key.Get())
        return false;
    WriteAlias(key.Get(), device, number);
    if (IsPseudoTerminal(device))
        RecordOwner(device);
    return true;
}

void RemoveComAlias(const std::string& comName)
{
    FillOnce();
    SerialCommKey key;
    if (!key.Get())
        return;
    for (const auto& [device, com] : ReadAliases(key.Get()))
        if (ComNumber(com) == ComNumber(comName))
            RegDeleteValue(key.Get(), device.c_str());
}

std::string ComDevice(const std::string& comName)
{
    FillOnce();
    SerialCommKey key;
    int number = ComNumber(comName);
    if (!key.Get() || number == 0)
        return "";
    for (const auto& [device, com] : ReadAliases(key.Get())) {
        if (ComNumber(com) != number)
            continue;
        if (OwnerRuns(device))
            return device;
        RegDeleteValue(key.Get(), device.c_str());
    }
    return "";
}

int OpenPseudoTerminal(std::string& slavePath)
{
    int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char name[128];
    termios2 t{};
    if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0 || ::ptsname_r(fd, name, sizeof name) != 0
        || ::ioctl(fd, TCGETS2, &t) != 0) {
        ::close(fd);
        return -1;
    }
    MakeRaw(t);
    ::ioctl(fd, TCSETS2, &t);
    slavePath = name;
    return fd;
}

}  // namespace plat
