// The link's wire protocol: the protocol test that tells the two framings apart, the echoed
// nibble framing byte by byte with its questions, and the checksummed block framing.
#include "common/link/ZHFLink.h"

#include "platform/clock.h"
#include "platform/ui.h"

#include <algorithm>

namespace {

constexpr uint8_t kS = 0x53, kV = 0x56, kC = 0x43, kX = 0x58;
constexpr uint8_t kNibble = 0x40;
constexpr uint8_t kRefusal = 0x18;

// An instrument that keeps refusing the test byte is taken for a wrong device after this many.
constexpr int kMaxTestRefusals = 50;

// After a failed block exchange an answer may still be on its way: one that came too late, or the
// second of the two answers to a request and its retry. The instrument sends such answers back to
// back, so a line quiet for this long has nothing more of them; a line that keeps talking is
// given up on after the limit.
constexpr uint32_t kSettleQuietMs = 50;
constexpr uint32_t kSettleLimitMs = 200;

uint8_t Checksum(const uint8_t* bytes, uint32_t n)
{
    uint8_t sum = 0;
    for (uint32_t i = 0; i < n; ++i)
        sum = uint8_t(sum + bytes[i]);
    return uint8_t(-sum);
}

}  // namespace

int CZHFLink::zemilSendCommand(CZHFLink* link, uint32_t command, uint32_t payloadLength, const uint8_t* payload,
                               uint32_t replyLength)
{
    return link ? link->zemilSendCommand(command, payloadLength, payload, replyLength) : -1;
}

int CZHFLink::zemilSendCommand(uint32_t command, uint32_t payloadLength, const uint8_t* payload, uint32_t replyLength)
{
    if (!m_port)
        return 1;  // nothing open: the request cannot be written
    if (!m_bUsb && m_bTestPending) {
        int test = zmhfCommandTest();
        if (test == 0)
            m_bNewProtocol = 0;
        else if (test == 1)
            m_bNewProtocol = 1;
        else
            return -1;
    }
    if (m_bUsb || m_bNewProtocol)
        return SendBlockCommand(command, payloadLength, payload, replyLength);
    return SendNibbleCommand(command, payloadLength, payload, replyLength);
}

uint32_t CZHFLink::zemilGetResvData(uint8_t* dest, uint32_t length) const
{
    length &= 255;
    for (uint32_t k = 0; k < length; ++k) {
        if (m_bUsb || m_bNewProtocol)
            dest[k] = m_RxBuffer[2 + k];
        else
            dest[k] = uint8_t((m_RxBuffer[5 + 2 * k] & 15) << 4 | (m_RxBuffer[4 + 2 * k] & 15));
    }
    return length;
}

// 'S' goes out alone: an echo means the nibble framing, silence the block framing.
int CZHFLink::zmhfCommandTest()
{
    for (int round = 0; round < kMaxTestRefusals; ++round) {
        uint8_t probe = kS;
        uint8_t answer = 0;
        m_port->StartWrite(&probe, 1);
        m_port->WaitWrite(1000);
        m_port->StartRead(&answer, 1);
        CLinkPort::Wait wait = m_port->WaitRead(4);
        if (wait == CLinkPort::timedOut) {
            zmhfAllPurgeComm();
            plat::RealSleep(80);
            m_bTestPending = 0;
            m_dwReadTimeout = m_dwWriteTimeout = 200;
            return 1;
        }
        if (wait == CLinkPort::failed)
            return -1;
        if (answer == kS)
            return 0;
        if (answer != kRefusal)
            return -1;
    }
    return -1;
}

void CZHFLink::zmhfAllPurgeComm() { m_port->Purge(); }

// ---- checksummed block framing ----

int CZHFLink::SendBlockCommand(uint32_t command, uint32_t payloadLength, const uint8_t* payload, uint32_t replyLength)
{
    // The length travels in one byte, and the reply must fit the receive buffer.
    if (payloadLength > 255 || replyLength + 2 > sizeof m_RxBuffer)
        return -1;
    uint32_t n = 0;
    if (payloadLength) {
        m_TxBuffer[n++] = kS;
        m_TxBuffer[n++] = kV;
        m_TxBuffer[n++] = uint8_t(payloadLength);
        std::copy(payload, payload + payloadLength, m_TxBuffer + n);
        n += payloadLength;
    }
    m_TxBuffer[n++] = kS;
    m_TxBuffer[n++] = kC;
    m_TxBuffer[n++] = uint8_t(command);
    // The block reply names no command: only the order of the bytes tells whose answer it is.
    if (m_bOutOfStep)
        m_port->Settle(kSettleQuietMs, kSettleLimitMs);
    int code = zmhfCommandSC(n, replyLength);
    m_bOutOfStep = code != 0;
    if (code != 0)
        code = zmhfCommandSC(n, replyLength);  // either answer fits; the other may be left over
    return code;
}

int CZHFLink::zmhfCommandSC(uint32_t requestLength, uint32_t replyLength)
{
    m_TxBuffer[requestLength] = Checksum(m_TxBuffer, requestLength);
    m_port->StartWrite(m_TxBuffer, requestLength + 1);
    if (m_port->WaitWrite(m_dwWriteTimeout) != CLinkPort::done) {
        zmhfAllPurgeComm();
        return 1;
    }
    m_port->StartRead(m_RxBuffer, replyLength + 2);
    if (m_port->WaitRead(m_dwReadTimeout) != CLinkPort::done) {
        zmhfAllPurgeComm();
        return 3;
    }
    if (m_bUsb && m_bTestPending) {
        m_port->SetDeviceTimeouts(200, 200);
        m_bTestPending = 0;
    }
    uint8_t sum = 0;
    for (uint32_t i = 2; i < replyLength + 2; ++i)
        sum = uint8_t(sum + m_RxBuffer[i]);
    if (sum != m_RxBuffer[0])
        return 4;
    m_nLastStatus = int8_t(m_RxBuffer[1]);
    return 0;
}

// ---- echoed nibble framing ----

int CZHFLink::SendNibbleCommand(uint32_t command, uint32_t payloadLength, const uint8_t* payload, uint32_t replyLength)
{
    // A reply the SX transfer cannot carry would pass for success with nothing read.
    if (payloadLength > 128 || replyLength > 128)
        return -1;
    int code = 0;
    if (payloadLength && (code = zemilSendData(payloadLength, payload)) != 0)
        return code;
    if ((code = zemilSendCommandOld(command)) != 0)
        return code;
    if (replyLength && (code = zemilResvData(replyLength)) != 0)
        return code;
    return 0;
}

int CZHFLink::zemilSendData(uint32_t length, const uint8_t* data)
{
    if (length < 1 || length > 128)
        return -1;
    m_TxBuffer[0] = kS;
    m_TxBuffer[1] = kV;
    m_TxBuffer[2] = uint8_t(kNibble + (((length - 1) >> 4) & 15));
    m_TxBuffer[3] = uint8_t(kNibble + ((length - 1) & 15));
    for (uint32_t k = 0; k < length; ++k) {
        m_TxBuffer[4 + 2 * k] = uint8_t(kNibble + (data[k] & 15));
        m_TxBuffer[5 + 2 * k] = uint8_t(kNibble + ((data[k] >> 4) & 15));
    }
    zmhfEnterCommand(2 * length + 4);
    return zmhfCommandSV();
}

int CZHFLink::zemilResvData(uint32_t length)
{
    if (length < 1 || length > 128)
        return 0;
    m_TxBuffer[0] = kS;
    m_TxBuffer[1] = kX;
    m_TxBuffer[2] = uint8_t(kNibble + (((length - 1) >> 4) & 15));
    m_TxBuffer[3] = uint8_t(kNibble + ((length - 1) & 15));
    std::fill(m_TxBuffer + 4, m_TxBuffer + 4 + 2 * length, kNibble);
    zmhfEnterCommand(2 * length + 4);
    return zmhfCommandSX();
}

int CZHFLink::zemilSendCommandOld(uint32_t command)
{
    m_TxBuffer[0] = kS;
    m_TxBuffer[1] = kC;
    m_TxBuffer[2] = uint8_t(kNibble + ((command >> 4) & 15));
    m_TxBuffer[3] = uint8_t(kNibble + (command & 15));
    zmhfEnterCommand(4);
    return zmhfCommandSCOld();
}

int CZHFLink::zmhfByteExchange(Transfer kind)
{
    if (!m_port)
        return 1;
    int passed = 0;  // the code of a fault the user let pass
    for (uint32_t i = 0; i < m_dwTransferLength; ++i) {
        if (m_bTestPending) {
            m_bTestPending = 0;  // the protocol test sent and saw this byte already
            continue;
        }
        int code = zmhfWaitByte(i);
        if (code == 0)
            code = zmhfJudgeByte(kind, i, passed);
        if (code != 0)
            return code;
    }
    return passed;
}

// Sends byte i and waits for the instrument's answer to it.
int CZHFLink::zmhfWaitByte(uint32_t i)
{
    m_port->StartRead(&m_RxBuffer[i], 1);
    m_port->StartWrite(&m_TxBuffer[i], 1);
    for (;;) {
        CLinkPort::Wait wait = m_port->WaitWrite(m_dwWriteTimeout);
        if (wait == CLinkPort::done)
            break;
        if (wait == CLinkPort::failed) {
            Fatal();
            return 1;
        }
        if (Ask("Передача не осуществляется. Сбросить команду?"))
            return 2;
    }
    for (;;) {
        CLinkPort::Wait wait = m_port->WaitRead(m_dwReadTimeout);
        if (wait == CLinkPort::done)
            return 0;
        if (wait == CLinkPort::failed) {
            Fatal();
            return 3;
        }
        if (Ask("Нет ответного байта. Сбросить команду?"))
            return 4;
    }
}

int CZHFLink::zmhfJudgeByte(Transfer kind, uint32_t i, int& passed)
{
    const uint8_t sent = m_TxBuffer[i];
    const uint8_t got = m_RxBuffer[i];
    if (got == kRefusal)
        return 5;
    bool dataByte = kind == transferSX && i >= 4;
    bool good = got == sent;
    if (kind == transferSC && i == 3) {
        good = got == sent || got == uint8_t(~sent);
        if (good)
            m_nLastStatus = got == sent ? 0 : 1;
    } else if (dataByte) {
        good = (got & 0xF0) == kNibble;
    }
    if (good)
        return 0;
    if (Ask("Искажение данных. Прервать команду?")) {
        zmhfAllPurgeComm();
        return dataByte ? 7 : 6;
    }
    if (!passed)
        passed = dataByte ? 8 : 7;
    return 0;
}

// With an ask window set, or the questions switched off, every question counts as Yes.
bool CZHFLink::Ask(const char* text) const
{
    if (m_hAskWnd || !m_bShowMessage)
        return true;
    return plat::MessageBox(nullptr, text, "Ошибка", plat::MB_YESNO | plat::MB_ICONERROR | plat::MB_TASKMODAL)
           == plat::IDYES;
}

void CZHFLink::Fatal() const
{
    if (!m_hAskWnd && m_bShowMessage)
        plat::MessageBox(nullptr, "Неустранимая ошибка", "Ошибка", plat::MB_OK | plat::MB_ICONERROR | plat::MB_TASKMODAL);
}
