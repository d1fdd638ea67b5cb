// COM ports: the system's port settings, time-outs, purging, queue sizes and error state on
// POSIX termios (termios2 for any baud rate, so 28 800 works), and the table that gives every
// device, a pseudo-terminal included, its COMn name.
#pragma once

#include "platform/wintypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Parity values of DCB::Parity.
enum : uint8_t { NOPARITY = 0, ODDPARITY = 1, EVENPARITY = 2, MARKPARITY = 3, SPACEPARITY = 4 };
// Stop bit values of DCB::StopBits.
enum : uint8_t { ONESTOPBIT = 0, ONE5STOPBITS = 1, TWOSTOPBITS = 2 };
// Line control values of DCB::fDtrControl and DCB::fRtsControl.
enum : uint32_t { LINE_DISABLE = 0, LINE_ENABLE = 1, LINE_HANDSHAKE = 2, LINE_TOGGLE = 3 };

// The device settings block of a COM port (28 bytes, as the system sizes it). Fields without a
// Linux meaning (the limits, the error, end and event characters, null stripping, abort on
// error, DSR flow and sensitivity) are kept as set and otherwise ignored.
struct DCB {
    uint32_t DCBlength = sizeof(DCB);
    uint32_t BaudRate = 9600;
    uint32_t fBinary : 1 = 1;
    uint32_t fParity : 1 = 0;
    uint32_t fOutxCtsFlow : 1 = 0;
    uint32_t fOutxDsrFlow : 1 = 0;
    uint32_t fDsrSensitivity : 1 = 0;
    uint32_t fDtrControl : 2 = LINE_ENABLE;
    uint32_t fTXContinueOnXoff : 1 = 0;
    uint32_t fOutX : 1 = 0;
    uint32_t fInX : 1 = 0;
    uint32_t fErrorChar : 1 = 0;
    uint32_t fNull : 1 = 0;
    uint32_t fRtsControl : 2 = LINE_ENABLE;
    uint32_t fAbortOnError : 1 = 0;
    uint32_t fDummy : 17 = 0;
    uint16_t wReserved = 0;
    uint16_t XonLim = 0;
    uint16_t XoffLim = 0;
    uint8_t ByteSize = 8;
    uint8_t Parity = NOPARITY;
    uint8_t StopBits = ONESTOPBIT;
    char XonChar = 17;
    char XoffChar = 19;
    char ErrorChar = 0;
    char EofChar = 0;
    char EvtChar = 0;
    uint16_t wReserved1 = 0;
};
static_assert(sizeof(DCB) == 28);
static_assert(offsetof(DCB, XonLim) == 14 && offsetof(DCB, ByteSize) == 18);
static_assert(offsetof(DCB, XonChar) == 21 && offsetof(DCB, EvtChar) == 25);

// Read and write time-outs in milliseconds. A read waits at most Multiplier * n + Constant in
// total and at most Interval between two bytes (0 = no such limit); Interval = MAXDWORD with
// the others 0 returns at once with what has arrived.
struct COMMTIMEOUTS {
    uint32_t ReadIntervalTimeout = 0;
    uint32_t ReadTotalTimeoutMultiplier = 0;
    uint32_t ReadTotalTimeoutConstant = 0;
    uint32_t WriteTotalTimeoutMultiplier = 0;
    uint32_t WriteTotalTimeoutConstant = 0;
};

// Purge flags.
enum : uint32_t { PURGE_TXABORT = 1, PURGE_RXABORT = 2, PURGE_TXCLEAR = 4, PURGE_RXCLEAR = 8 };
// Line error flags of ClearCommError.
enum : uint32_t { CE_RXOVER = 1, CE_OVERRUN = 2, CE_RXPARITY = 4, CE_FRAME = 8, CE_BREAK = 16 };

// Queue sizes reported by ClearCommError.
struct COMSTAT {
    uint32_t cbInQue = 0;
    uint32_t cbOutQue = 0;
};

// One open COM port. Calls return false (or -1) on failure and keep errno in LastError().
class SerialPort {
public:
    SerialPort() = default;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;
    ~SerialPort();

    // Opens "COMn" (any case, through the alias table; a leading "\\.\" is ignored) or a device
    // path, for reading and writing and not shared; the line is put in raw mode.
    bool Open(const std::string& name);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    int Handle() const { return m_fd; }
    int LastError() const { return m_lastError; }

    bool GetCommState(DCB& dcb);
    bool SetCommState(const DCB& dcb);
    bool SetCommTimeouts(const COMMTIMEOUTS& timeouts);

    // Reads up to n bytes as the time-outs allow; the count read, or -1 on an error.
    int Read(void* buffer, size_t n);
    // Reads until n bytes have come or timeoutMs has passed (real time); count or -1.
    int Read(void* buffer, size_t n, uint32_t timeoutMs);
    // Writes n bytes within the write time-outs; the count written, or -1 on an error.
    int Write(const void* data, size_t n);
    // Writes within timeoutMs (real time); count or -1.
    int Write(const void* data, size_t n, uint32_t timeoutMs);

    bool Purge(uint32_t flags);
    // Bytes received and not yet read.
    uint32_t BytesWaiting();
    // Line errors since the last call (0 where the device keeps no counters) and queue sizes.
    bool ClearCommError(uint32_t* errors, COMSTAT* stat);

private:
    bool Fail();
    bool ApplyLines(const DCB& dcb);
    int Transfer(void* buffer, size_t n, int64_t totalMs, int64_t intervalMs, bool reading);

    int m_fd = -1;
    int m_lastError = 0;
    DCB m_dcb;
    COMMTIMEOUTS m_timeouts;
    uint32_t m_counts[5] = {};
};

// The COMn alias table (the local-machine key HARDWARE\DEVICEMAP\SERIALCOMM: value name the
// device path, data the COMn name). Filled once per process from the serial devices present:
// /dev/ttyS<k> is COM<k+1>, other devices get the next free numbers; entries of devices that
// are gone are dropped. With $ZEMIL_NO_REAL_PORTS=1 (tests) no device of the machine is listed.
void UpdateSerialComm();
// Gives a device its COMn name, taking the name from any device that had it.
bool SetComAlias(const std::string& comName, const std::string& device);
void RemoveComAlias(const std::string& comName);
// The device of a COMn name (any case), or "" when none has it.
std::string ComDevice(const std::string& comName);

// Opens a pseudo-terminal in raw mode for a program that plays a device on it: returns the
// master's descriptor (non-blocking, close-on-exec) and gives the slave's path, or -1.
int OpenPseudoTerminal(std::string& slavePath);

}  // namespace plat
