// The link to the instrument: opens it on the port its name gives (the USB device or a COM port
// whose settings live in the registry) and says why an opening failed, lists the instruments
// attached on USB, and runs every command exchange in the instrument's two framings (the echoed
// nibble framing and the checksummed block framing) with the protocol test that tells them apart.
#pragma once

#include "common/link/DeviceNode.h"
#include "common/link/LinkPort.h"
#include "platform/d2xx.h"
#include "platform/registry.h"
#include "platform/window.h"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;

// The host builds one link for every opening, hands it to the kernel and deletes it when the
// link is switched off. Opening, closing and exchanges must not overlap: the link takes no lock.
class CZHFLink {
public:
    CZHFLink();
    virtual ~CZHFLink();
    CZHFLink(const CZHFLink&) = delete;
    CZHFLink& operator=(const CZHFLink&) = delete;

    // 1 when open; 0 after a message box said why (none for USB).
    int OpenLink(plat::HKEY root, const char* subKey, int showDialog, QWidget* owner, const char* portName,
                 uint32_t usbIndex);
    // Opens the link on a port made elsewhere (a COM-like port unless usb is set).
    int OpenLinkPort(std::unique_ptr<CLinkPort> port, int usb);
    int CloseLink();
    // With an ask window the link's questions count as Yes; the message and its parameters
    // are the caller's own (the alarm registration) and the link keeps none of them.
    int SetAskMessage(plat::HWND window, uint32_t message, uint32_t wParam, long lParam);
    void SetShowMessage(uint8_t flag) { m_bShowMessage = flag; }

    // The USB instruments attached; link may be none (the link switched off).
    static int GetDeviceNum(const CZHFLink* link, uint32_t* count, uint32_t* index);
    static int GetDeviceList(const CZHFLink* link, uint32_t* capacityCount, DEVICE_NODE* nodes, uint32_t unused);
    int GetDeviceNum(uint32_t* count, uint32_t* index) const { return GetDeviceNum(this, count, index); }
    int GetDeviceList(uint32_t* capacityCount, DEVICE_NODE* nodes, uint32_t unused) const
    {
        return GetDeviceList(this, capacityCount, nodes, unused);
    }
    int ProgramEEPROM(const plat::d2xx::ProgramData* data);
    int CyclePort();

    // One command exchange: 0, or a failure code of the framing in use; -1 on link none.
    static int zemilSendCommand(CZHFLink* link, uint32_t command, uint32_t payloadLength, const uint8_t* payload,
                                uint32_t replyLength);
    int zemilSendCommand(uint32_t command, uint32_t payloadLength, const uint8_t* payload, uint32_t replyLength);
    uint32_t zemilGetResvData(uint8_t* dest, uint32_t length) const;
    int zemilGetReturnCmd() const { return m_nLastStatus; }
    int IsNewProtocol() const { return m_bNewProtocol; }

    // The three transfers of the nibble framing.
    int zemilSendData(uint32_t length, const uint8_t* data);
    int zemilResvData(uint32_t length);
    int zemilSendCommandOld(uint32_t command);

private:
    enum Transfer { transferSV, transferSC, transferSX };

    // The USB device this link holds open; none on a COM port or when closed.
    const DEVICE_NODE* HeldDevice() const;
    // The box that says why a COM opening failed; none for USB.
    static void ShowOpeningFailure(QWidget* owner, const CLinkPort& port, CLinkPort::Opening failure);
    void zmhfClosePort();
    void zmhfInitWork();
    static void zmhfShowLastMessage(QWidget* owner, const std::string& caption, int error);

    int zmhfCommandTest();
    int zmhfCommandSC(uint32_t requestLength, uint32_t replyLength);
    int zmhfCommandSV() { return zmhfByteExchange(transferSV); }
    int zmhfCommandSX() { return zmhfByteExchange(transferSX); }
    int zmhfCommandSCOld() { return zmhfByteExchange(transferSC); }
    int zmhfByteExchange(Transfer kind);
    int zmhfWaitByte(uint32_t index);
    int zmhfJudgeByte(Transfer kind, uint32_t index, int& passed);
    void zmhfEnterCommand(uint32_t length) { m_dwTransferLength = length; }
    void zmhfAllPurgeComm();
    int SendBlockCommand(uint32_t command, uint32_t payloadLength, const uint8_t* payload, uint32_t replyLength);
    int SendNibbleCommand(uint32_t command, uint32_t payloadLength, const uint8_t* payload, uint32_t replyLength);
    bool Ask(const char* text) const;
    void Fatal() const;

    uint32_t m_dwReadTimeout = 0;
    uint32_t m_dwWriteTimeout = 0;
    std::unique_ptr<CLinkPort> m_port;

    uint32_t m_dwTransferLength = 0;
    int m_nLastStatus = 0;
    uint8_t m_TxBuffer[1024] = {};
    uint8_t m_RxBuffer[1024] = {};

    plat::HWND m_hAskWnd = 0;
    uint8_t m_bShowMessage = 1;
    int m_bLinkOpen = 0;
    int m_bTestPending = 1;
    int m_bNewProtocol = 1;
    int m_bUsb = 0;
    // A block exchange failed since the last one that went through at the first try: bytes of
    // an earlier answer may still come before the next.
    int m_bOutOfStep = 0;
};
