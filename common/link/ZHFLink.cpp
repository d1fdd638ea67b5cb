// Opening and closing the link on the port its name gives, the boxes of a failed opening, and
// the USB device list.
#include "common/link/ZHFLink.h"

#include "common/link/UsbLinkPort.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cstring>

CZHFLink::CZHFLink() { SetAskMessage(0, 0, 0, 0); }

CZHFLink::~CZHFLink() { CloseLink(); }

int CZHFLink::SetAskMessage(plat::HWND window, uint32_t /*message*/, uint32_t /*wParam*/, long /*lParam*/)
{
    m_hAskWnd = window;
    return 1;
}

// The COM settings are read (their key made when missing) before the link is found open; a USB
// opening reads none and fails without a box.
int CZHFLink::OpenLink(plat::HKEY root, const char* subKey, int /*showDialog*/, QWidget* owner,
                       const char* portName, uint32_t usbIndex)
{
    std::unique_ptr<CLinkPort> port = CLinkPort::Create(portName);
    if (port->ReadSettings(root, subKey) != CLinkPort::opened) {
        plat::MessageBox(owner, "Ошибка чтения реестра", "Ошибка", plat::MB_OK);
        return 0;
    }
    if (m_bLinkOpen) {
        if (!port->IsUsb())
            plat::MessageBox(owner, "Связь уже создана", "Ошибка", plat::MB_OK);
        return 0;
    }
    const CLinkPort::Opening opening = port->Open(usbIndex);
    if (opening != CLinkPort::opened) {
        ShowOpeningFailure(owner, *port, opening);
        CloseLink();
        return 0;
    }
    const int usb = port->IsUsb() ? 1 : 0;
    return OpenLinkPort(std::move(port), usb);
}

int CZHFLink::OpenLinkPort(std::unique_ptr<CLinkPort> port, int usb)
{
    if (m_bLinkOpen || !port)
        return 0;
    m_port = std::move(port);
    m_bUsb = usb ? 1 : 0;
    if (usb)
        m_bNewProtocol = 1;  // USB speaks only the block framing
    m_dwReadTimeout = m_dwWriteTimeout = 1000;
    m_bOutOfStep = 0;
    zmhfInitWork();
    m_bLinkOpen = 1;
    return 1;
}

// The exchanges start with the protocol test (COM) or with the device's long time-outs (USB).
void CZHFLink::zmhfInitWork() { m_bTestPending = 1; }

void CZHFLink::ShowOpeningFailure(QWidget* owner, const CLinkPort& port, CLinkPort::Opening failure)
{
    switch (failure) {
    case CLinkPort::openFailed:
        zmhfShowLastMessage(owner, "Открытие COM-порта =" + port.Name(), port.LastError());
        break;
    case CLinkPort::configReadFailed:
        zmhfShowLastMessage(owner, "Считывание конфигурации COM-порта", port.LastError());
        break;
    case CLinkPort::configWriteFailed:
        zmhfShowLastMessage(owner, "Запись конфигурации COM-порта", port.LastError());
        break;
    default:
        break;
    }
}

void CZHFLink::zmhfShowLastMessage(QWidget* owner, const std::string& caption, int error)
{
    plat::MessageBox(owner, plat::Format("%d - %s", error, std::strerror(error)), caption,
                     plat::MB_OK | plat::MB_ICONERROR);
}

void CZHFLink::zmhfClosePort() { m_port.reset(); }

int CZHFLink::CloseLink()
{
    zmhfClosePort();
    m_bLinkOpen = 0;
    return 1;
}

int CZHFLink::GetDeviceNum(const CZHFLink* link, uint32_t* count, uint32_t* index)
{
    CUsbLinkPort::CountDevices(link ? link->HeldDevice() : nullptr, count, index);
    return 0;
}

int CZHFLink::GetDeviceList(const CZHFLink* link, uint32_t* capacityCount, DEVICE_NODE* nodes, uint32_t)
{
    return CUsbLinkPort::ListDevices(link ? link->HeldDevice() : nullptr, capacityCount, nodes);
}

const DEVICE_NODE* CZHFLink::HeldDevice() const { return m_port ? m_port->HeldDevice() : nullptr; }

int CZHFLink::ProgramEEPROM(const plat::d2xx::ProgramData* data) { return m_port ? m_port->ProgramEEPROM(data) : 0; }

int CZHFLink::CyclePort() { return m_port ? m_port->CyclePort() : 0; }
