// Opening and closing the link: the COM port with its settings from the registry, the USB
// device by list index, and the USB device list.
#include "common/link/ZHFLink.h"

#include "common/link/ComLinkPort.h"
#include "common/link/UsbLinkPort.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t kListBySerial = plat::d2xx::LIST_BY_INDEX | plat::d2xx::BY_SERIAL_NUMBER;
constexpr uint32_t kListByDescription = plat::d2xx::LIST_BY_INDEX | plat::d2xx::BY_DESCRIPTION;

// Fills a node from device index's serial number: false when it has a form other than
// "ZHF%lu" or is empty and the description cannot be read.
bool FillNode(DEVICE_NODE& node, uint32_t index)
{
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

// One entry of the COM settings: its value name, default and place in the settings block.
struct DcbValue {
    const char* name;
    uint32_t byDefault;
    void (*put)(plat::DCB&, uint32_t);
};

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

// The settings block with every default of the table.
plat::DCB DefaultDcb()
{
    plat::DCB dcb;
    for (const DcbValue& value : kDcbValues)
        value.put(dcb, value.byDefault);
    dcb.fBinary = 1;
    return dcb;
}

}  // namespace

CZHFLink::CZHFLink() { SetAskMessage(0, 0, 0, 0); }

CZHFLink::~CZHFLink() { CloseLink(); }

int CZHFLink::SetAskMessage(plat::HWND window, uint32_t /*message*/, uint32_t /*wParam*/, long /*lParam*/)
{
    m_hAskWnd = window;
    return 1;
}

int CZHFLink::OpenLink(plat::HKEY root, const char* subKey, int /*showDialog*/, QWidget* owner,
                       const char* portName, uint32_t usbIndex)
{
    if (portName && std::strcmp(portName, "USB") == 0) {
        if (m_bLinkOpen || zmhfOpenUsbPort(usbIndex) != 0)
            return 0;
        m_port = std::make_unique<CUsbLinkPort>(m_hD2xx);
        m_bNewProtocol = 1;  // USB speaks only the block framing
    } else {
        plat::DCB dcb = DefaultDcb();
        std::string name = portName ? portName : "COM1";
        if (root && subKey && !ReadReestr(root, subKey, dcb, name, owner))
            return 0;
        if (m_bLinkOpen) {
            plat::MessageBox(owner, "Связь уже создана", "Ошибка", plat::MB_OK);
            return 0;
        }
        if (!zmhfOpenPort(name, dcb, owner))
            return 0;
        m_dwReadTimeout = m_dwWriteTimeout = 1000;
    }
    zmhfInitWork();
    m_bLinkOpen = 1;
    return 1;
}

int CZHFLink::OpenLinkPort(std::unique_ptr<CLinkPort> port, int usb)
{
    if (m_bLinkOpen || !port)
        return 0;
    m_port = std::move(port);
    m_bUsb = usb ? 1 : 0;
    if (usb)
        m_bNewProtocol = 1;
    m_dwReadTimeout = m_dwWriteTimeout = 1000;
    zmhfInitWork();
    m_bLinkOpen = 1;
    return 1;
}

// The exchanges start with the protocol test (COM) or with the device's long time-outs (USB).
void CZHFLink::zmhfInitWork() { m_bTestPending = 1; }

int CZHFLink::ReadReestr(plat::HKEY root, const char* subKey, plat::DCB& dcb, std::string& portName,
                         QWidget* owner)
{
    std::string path = std::string(subKey) + (*subKey ? "\\PORT" : "PORT");
    plat::HKEY key = nullptr;
    plat::DWORD disposition = 0;
    if (plat::RegCreateKeyEx(root, path.c_str(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE, plat::KEY_ALL_ACCESS,
                             nullptr, &key, &disposition)
        != plat::ERROR_SUCCESS) {
        plat::MessageBox(owner, "Ошибка чтения реестра", "Ошибка", plat::MB_OK);
        return 0;
    }
    reestrRWstring(key, "NAME", "COM1", portName);
    for (const DcbValue& entry : kDcbValues) {
        uint32_t value = 0;
        reestrRWdword(key, entry.name, entry.byDefault, value);
        entry.put(dcb, value);
    }
    dcb.fBinary = 1;
    plat::RegCloseKey(key);
    return 1;
}

void CZHFLink::reestrRWstring(plat::HKEY key, const char* name, const char* byDefault, std::string& value)
{
    char data[256];
    plat::DWORD type = 0;
    plat::DWORD size = sizeof data;
    if (plat::RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<plat::BYTE*>(data), &size)
            == plat::ERROR_SUCCESS
        && type == plat::REG_SZ && size > 0 && data[size - 1] == 0) {
        value = plat::FromCp1251(data);
        return;
    }
    plat::RegSetValueEx(key, name, 0, plat::REG_SZ, reinterpret_cast<const plat::BYTE*>(byDefault),
                        plat::DWORD(std::strlen(byDefault) + 1));
    value = byDefault;
}

void CZHFLink::reestrRWdword(plat::HKEY key, const char* name, uint32_t byDefault, uint32_t& value)
{
    plat::BYTE data[4] = {};
    plat::DWORD type = 0;
    plat::DWORD size = sizeof data;
    if (plat::RegQueryValueEx(key, name, nullptr, &type, data, &size) == plat::ERROR_SUCCESS && size <= 4
        && (type == plat::REG_DWORD || type == plat::REG_DWORD_BIG_ENDIAN)) {
        value = 0;
        for (plat::DWORD i = 0; i < size; ++i)
            value |= uint32_t(data[i]) << (8 * (type == plat::REG_DWORD ? i : size - 1 - i));
        return;
    }
    plat::RegSetValueEx(key, name, 0, plat::REG_DWORD, reinterpret_cast<const plat::BYTE*>(&byDefault), 4);
    value = byDefault;
}

void CZHFLink::zmhfShowLastMessage(QWidget* owner, const std::string& caption, int error)
{
    plat::MessageBox(owner, plat::Format("%d - %s", error, std::strerror(error)), caption,
                     plat::MB_OK | plat::MB_ICONERROR);
}

int CZHFLink::zmhfOpenPort(const std::string& portName, const plat::DCB& dcb, QWidget* owner)
{
    m_bUsb = 0;
    if (!m_hCom.Open("\\\\.\\" + portName)) {
        zmhfShowLastMessage(owner, "Открытие COM-порта =" + portName, m_hCom.LastError());
        CloseLink();
        return 0;
    }
    plat::DCB current;
    if (!m_hCom.GetCommState(current)) {
        zmhfShowLastMessage(owner, "Считывание конфигурации COM-порта", m_hCom.LastError());
        CloseLink();
        return 0;
    }
    m_dcb = dcb;
    if (!m_hCom.SetCommState(m_dcb)) {
        zmhfShowLastMessage(owner, "Запись конфигурации COM-порта", m_hCom.LastError());
        CloseLink();
        return 0;
    }
    m_port = std::make_unique<CComLinkPort>(m_hCom);
    return 1;
}

int CZHFLink::zmhfOpenUsbPort(uint32_t index)
{
    if (index == 0xFFFFFFFF)
        index = 0;
    if (plat::d2xx::ListDevices(index, m_ownNode.szSerialNumber, kListBySerial) != plat::d2xx::Ok)
        return -1;
    m_ownNode.bOpen = 1;
    if (!FillNode(m_ownNode, index))
        return -1;
    plat::d2xx::Handle device = nullptr;
    if (plat::d2xx::Open(int(index), &device) != plat::d2xx::Ok)
        return -1;
    plat::d2xx::SetUSBParameters(device, 64, 64);
    plat::d2xx::SetLatencyTimer(device, 1);
    plat::d2xx::SetBaudRate(device, 28800);
    plat::d2xx::SetDataCharacteristics(device, 8, 0, 0);
    plat::d2xx::SetFlowControl(device, plat::d2xx::FLOW_NONE, 0, 0);
    plat::d2xx::SetTimeouts(device, 5000, 5000);
    m_hD2xx = device;
    m_bUsb = 1;
    return 0;
}

void CZHFLink::zmhfClosePort()
{
    m_port.reset();
    m_hCom.Close();
    if (m_hD2xx) {
        plat::d2xx::Close(m_hD2xx);
        m_hD2xx = nullptr;
    }
}

int CZHFLink::CloseLink()
{
    zmhfClosePort();
    m_bLinkOpen = 0;
    return 1;
}

int CZHFLink::GetDeviceNum(const CZHFLink* link, uint32_t* count, uint32_t* index)
{
    char serial[64];
    uint32_t found = 0;
    uint32_t remembered = 0;
    for (uint32_t i = 0;; ++i) {
        plat::d2xx::Status status = plat::d2xx::ListDevices(i, serial, kListBySerial);
        if (status != plat::d2xx::Ok && status != plat::d2xx::InvalidHandle)
            break;
        if (status == plat::d2xx::Ok) {
            ++found;
            remembered = i;
        }
    }
    if (link && link->m_hD2xx) {
        if (found == 0)
            remembered = 0;
        ++found;
    }
    if (count)
        *count = found;
    if (found == 1 && index)
        *index = remembered;
    return 0;
}

int CZHFLink::GetDeviceList(const CZHFLink* link, uint32_t* capacityCount, DEVICE_NODE* nodes, uint32_t)
{
    if (!capacityCount || !nodes)
        return -1;
    const uint32_t capacity = *capacityCount;
    uint32_t count = 0;
    if (link && link->m_hD2xx && capacity >= 1)
        nodes[count++] = link->m_ownNode;
    char serial[64];
    for (uint32_t i = 0;; ++i) {
        plat::d2xx::Status status = plat::d2xx::ListDevices(i, serial, kListBySerial);
        if (status != plat::d2xx::Ok && status != plat::d2xx::InvalidHandle)
            break;
        if (status != plat::d2xx::Ok)
            continue;
        if (count < capacity) {
            DEVICE_NODE& node = nodes[count];
            node = DEVICE_NODE{};
            std::memcpy(node.szSerialNumber, serial, sizeof serial);
            if (!FillNode(node, i))
                return -1;
        }
        ++count;
    }
    *capacityCount = count;
    return 0;
}

int CZHFLink::ProgramEEPROM(const plat::d2xx::ProgramData* data)
{
    if (!m_hD2xx)
        return 0;
    return plat::d2xx::ProgramEEPROM(m_hD2xx, data) == plat::d2xx::Ok ? 0 : -1;
}

int CZHFLink::CyclePort()
{
    if (!m_hD2xx)
        return 0;
    return plat::d2xx::CyclePort(m_hD2xx) == plat::d2xx::Ok ? 0 : -1;
}
