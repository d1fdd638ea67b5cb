// The COM port of the link on plat::SerialPort: its settings in the registry, its opening and
// its transfers.
#include "common/link/ComLinkPort.h"

#include "common/link/LinkSettings.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <cstring>
#include <iterator>

namespace {

// One entry of the COM settings: its value name, default and place in the settings block.
struct DcbValue {
    // Looked up in the registry exactly as written, so it need not match the field's spelling:
    // "fParty" fills fParity. Changing a name here would cut off the values already stored under
    // it.
    const char* name;
    uint32_t byDefault;
    // Narrows the value to what the field takes and drops the higher bits silently: a stored
    // fDtrControl of 5 becomes 5 & 3 = 1, and a ByteSize of 264 becomes 8.
    void (*put)(plat::DCB&, uint32_t);
};

// DefaultDcb and ReadSettings both walk this table, so one row gives a field its default as well
// as its registry value. fBinary has no row, and both methods set it themselves.
const DcbValue kDcbValues[] = {
    {"BaudRate", 28800, [](plat::DCB& d, uint32_t v) { d.BaudRate = v; }},
    {"fParty", 0, [](plat::DCB& d, uint32_t v) { d.fParity = v & 1; }},
    {"fOutxCtsFlow", 0, [](plat::DCB& d, uint32_t v) { d.fOutxCtsFlow = v & 1; }},
    {"fOutxDsrFlow", 0, [](plat::DCB& d, uint32_t v) { d.fOutxDsrFlow = v & 1; }},
    {"fDsrSensitivity", 0, [](plat::DCB& d, uint32_t v) { d.fDsrSensitivity = v & 1; }},
    {"fDtrControl", 0, [](plat::DCB& d, uint32_t v) { d.fDtrControl = v & 3; }},
    {"fTXContinueOnXoff", 0, [](plat::DCB& d, uint32_t v) { d.fTXContinueOnXoff = v & 1; }},
    {"fOutX", 0, [](plat::DCB& d, uint32_t v) { d.fOutX = v & 1; }},
    {"fInX", 0, [](plat::DCB& d, uint32_t v) { d.fInX = v & 1; }},
    {"fErrorChar", 0, [](plat::DCB& d, uint32_t v) { d.fErrorChar = v & 1; }},
    {"fNull", 0, [](plat::DCB& d, uint32_t v) { d.fNull = v & 1; }},
    {"fRtsControl", 0, [](plat::DCB& d, uint32_t v) { d.fRtsControl = v & 3; }},
    {"fAbortOnError", 0, [](plat::DCB& d, uint32_t v) { d.fAbortOnError = v & 1; }},
    {"XonLim", 12, [](plat::DCB& d, uint32_t v) { d.XonLim = uint16_t(v); }},
    {"XoffLim", 12, [](plat::DCB& d, uint32_t v) { d.XoffLim = uint16_t(v); }},
    {"ByteSize", 8, [](plat::DCB& d, uint32_t v) { d.ByteSize = uint8_t(v); }},
    {"Parity", 0, [](plat::DCB& d, uint32_t v) { d.Parity = uint8_t(v); }},
    {"StopBits", 0, [](plat::DCB& d, uint32_t v) { d.StopBits = uint8_t(v); }},
    {"XonChar", 17, [](plat::DCB& d, uint32_t v) { d.XonChar = char(v); }},
    {"XoffChar", 19, [](plat::DCB& d, uint32_t v) { d.XoffChar = char(v); }},
    {"ErrorChar", 24, [](plat::DCB& d, uint32_t v) { d.ErrorChar = char(v); }},
    {"EofChar", 0, [](plat::DCB& d, uint32_t v) { d.EofChar = char(v); }},
    {"EvtChar", 7, [](plat::DCB& d, uint32_t v) { d.EvtChar = char(v); }},
};
static_assert(std::size(kDcbValues) == 23);

constexpr char kDefaultPortName[] = "COM1";

}  // namespace

// Starting from the defaults lets Open work when ReadSettings was not called or found no key.
CComLinkPort::CComLinkPort(std::string portName) : m_strName(std::move(portName)), m_dcb(DefaultDcb()) {}

plat::DCB CComLinkPort::DefaultDcb()
{
    plat::DCB dcb;
    for (const DcbValue& value : kDcbValues)
        value.put(dcb, value.byDefault);
    dcb.fBinary = 1;
    return dcb;
}

CLinkPort::Opening CComLinkPort::ReadSettings(plat::HKEY root, const char* subKey)
{
    // Without a key the constructor's name and the default block stay in force, and this counts as
    // success. An empty subKey is accepted, unlike a null one.
    if (!root || !subKey)
        return opened;
    // The separator is added only after a non-empty subKey: "A" gives "A\PORT", while "" gives
    // "PORT" without a leading backslash.
    std::string path = std::string(subKey) + (*subKey ? "\\" : "") + CLinkSettings::kPortSubKey;
    plat::RegistryChangeSet changes;  // the defaults a first start writes, in one go
    plat::HKEY key = nullptr;
    plat::DWORD disposition = 0;
    // Opens the key or creates it, with write access because missing values are stored below. On
    // failure the name and the block are still unchanged.
    if (plat::RegCreateKeyEx(root, path.c_str(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE, plat::KEY_ALL_ACCESS,
                             nullptr, &key, &disposition)
        != plat::ERROR_SUCCESS)
        return settingsUnreadable;
    // Replaces the name given to the constructor in either case, with the stored one or with
    // "COM1".
    reestrRWstring(key, CLinkSettings::kPortNameValue, kDefaultPortName, m_strName);
    for (const DcbValue& entry : kDcbValues) {
        uint32_t value = 0;
        reestrRWdword(key, entry.name, entry.byDefault, value);
        entry.put(m_dcb, value);
    }
    m_dcb.fBinary = 1;
    plat::RegCloseKey(key);
    return opened;
}

void CComLinkPort::reestrRWstring(plat::HKEY key, const char* name, const char* byDefault, std::string& value)
{
    char data[256];
    plat::DWORD type = 0;
    plat::DWORD size = sizeof data;
    // A registry string may lack its terminator, so the last byte is checked before data is used
    // as a C string; size > 0 keeps that index valid. Text over 255 characters does not fit the
    // buffer, fails the query and is replaced by the default.
    if (plat::RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<plat::BYTE*>(data), &size)
            == plat::ERROR_SUCCESS
        && type == plat::REG_SZ && size > 0 && data[size - 1] == 0) {
        value = plat::FromCp1251(data);
        return;
    }
    // The length includes the terminator, 5 bytes for "COM1", so that the next read accepts the
    // value. The caller gets the default even if this write fails.
    plat::RegSetValueEx(key, name, 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(byDefault),
                        plat::DWORD(std::strlen(byDefault) + 1));
    value = byDefault;
}

void CComLinkPort::reestrRWdword(plat::HKEY key, const char* name, uint32_t byDefault, uint32_t& value)
{
    plat::BYTE data[4] = {};
    plat::DWORD type = 0;
    plat::DWORD size = sizeof data;
    if (plat::RegQueryValueEx(key, name, nullptr, &type, data, &size) == plat::ERROR_SUCCESS && size <= 4
        && (type == plat::REG_DWORD || type == plat::REG_DWORD_BIG_ENDIAN)) {
        value = 0;
        // Builds the number from its bytes in the order the type names. 28800 is 0x7080: REG_DWORD
        // holds it as 80 70 00 00 and the big-endian type as 00 00 70 80, and both give the same
        // value.
        for (plat::DWORD i = 0; i < size; ++i)
            value |= uint32_t(data[i]) << (8 * (type == plat::REG_DWORD ? i : size - 1 - i));
        return;
    }
    plat::RegSetValueEx(key, name, 0, plat::REG_DWORD, reinterpret_cast<const plat::BYTE*>(&byDefault), 4);
    value = byDefault;
}

// The port is opened not shared and gets the settings block; after a failed step LastError
// says why until the object ends.
CLinkPort::Opening CComLinkPort::Open(uint32_t /*usbIndex*/)
{
    // The device prefix is needed for ports from COM10 up, which Windows does not open by the bare
    // name.
    if (!m_hCom.Open("\\\\.\\" + m_strName))
        return openFailed;
    plat::DCB current;
    // The state read is not merged into m_dcb; the call only shows that the port answers, with a
    // result of its own when it does not.
    if (!m_hCom.GetCommState(current))
        return configReadFailed;
    if (!m_hCom.SetCommState(m_dcb))
        return configWriteFailed;
    return opened;
}

// Only notes where the bytes go; nothing is read until WaitRead. The buffer must therefore live
// until the read is done or purged, and a second start replaces whatever was left of the first.
void CComLinkPort::StartRead(uint8_t* dest, uint32_t n)
{
    m_readAt = dest;
    m_readLeft = n;
}

void CComLinkPort::StartWrite(const uint8_t* src, uint32_t n)
{
    m_writeAt = src;
    m_writeLeft = n;
}

CLinkPort::Wait CComLinkPort::WaitWrite(uint32_t timeoutMs)
{
    // With nothing left the port is not touched and the wait is done at once. If 6 of 10 bytes go
    // out, the result is timedOut and the next wait continues with the 4 that remain.
    int sent = m_writeLeft ? m_hCom.Write(m_writeAt, m_writeLeft, timeoutMs) : 0;
    if (sent < 0)
        return failed;
    m_writeAt += sent;
    m_writeLeft -= uint32_t(sent);
    return m_writeLeft ? timedOut : done;
}

CLinkPort::Wait CComLinkPort::WaitRead(uint32_t timeoutMs)
{
    int got = m_readLeft ? m_hCom.Read(m_readAt, m_readLeft, timeoutMs) : 0;
    // A failure leaves the position and the count as they were, before a negative result could be
    // added to them.
    if (got < 0)
        return failed;
    m_readAt += got;
    m_readLeft -= uint32_t(got);
    return m_readLeft ? timedOut : done;
}

void CComLinkPort::Purge()
{
    m_hCom.Purge(plat::PURGE_TXABORT | plat::PURGE_RXABORT | plat::PURGE_TXCLEAR | plat::PURGE_RXCLEAR);
    // Clearing the counts drops the started transfers, so a later wait returns done and no longer
    // uses their buffers.
    m_readLeft = 0;
    m_writeLeft = 0;
}

// Reads straight into dest, apart from the progress of StartRead. An error and a timeout without
// data both give 0.
uint32_t CComLinkPort::ReadWithin(uint8_t* dest, uint32_t n, uint32_t ms)
{
    int got = m_hCom.Read(dest, n, ms);
    return got > 0 ? uint32_t(got) : 0;
}
