// The kernel's stop-watch (start and stop conditions, the three processes, their events and
// time) and its serial-flash operations (status register, reads, writes, sector commands).
#include "common/link/KernelZemilHF.h"

#include <algorithm>
#include <cstring>

namespace {

// Serial-memory instructions.
constexpr uint8_t kWriteStatus = 0x01, kWriteData = 0x02, kReadData = 0x03, kWriteDisable = 0x04,
                  kReadStatus = 0x05, kWriteEnable = 0x06;
// With the instruction and two address bytes in front, a transfer is at most 123 bytes, which
// stays under the 127 where FlashTransfer cuts.
constexpr long kMaxFlashBytes = 120;

}  // namespace

// The setters below only add bits, so this must run before a new set of conditions is built;
// otherwise bits of the former one remain in force.
void CKernelZemilHF::contact_ResetMasks()
{
    TInputContact& c = m_Contact;
    c.m_dwStartMaskA = c.m_dwStartMaskB = c.m_dwStartEnable = 0;
    c.m_dwStopMaskA = c.m_dwStopMaskB = c.m_dwStopEnable = 0;
}

// Mode 0: the bit takes part; 1: and mask B; any other: and mask A.
void CKernelZemilHF::SetMaskBit(uint32_t& maskA, uint32_t& maskB, uint32_t& enable, long bit, long mode)
{
    // The bit number wraps at 32, so bit 33 means bit 1, and the shift stays defined.
    const uint32_t b = 1u << (bit & 31);
    enable |= b;
    // A bit set once with mode 1 and again with mode 2 ends up in both masks, since neither branch
    // clears the other mask.
    if (mode == 1)
        maskB |= b;
    else if (mode != 0)
        maskA |= b;
}

void CKernelZemilHF::contact_setStartBit(long bit, long mode)
{
    SetMaskBit(m_Contact.m_dwStartMaskA, m_Contact.m_dwStartMaskB, m_Contact.m_dwStartEnable, bit, mode);
}

void CKernelZemilHF::contact_setStopBit(long bit, long mode)
{
    SetMaskBit(m_Contact.m_dwStopMaskA, m_Contact.m_dwStopMaskB, m_Contact.m_dwStopEnable, bit, mode);
}

// For process R2 start mask A is the relay mask and start mask B the relay mode mask.
void CKernelZemilHF::contact_setReleBit(long relay, long mode)
{
    // Mode 0 puts the relay into mask A only, mode 1 into both masks, and any other mode changes
    // nothing. Mode 0 does not take back a mask B bit set earlier. Process R2 sends the low byte
    // of each mask, so only relays 0 to 7 reach the instrument.
    const uint32_t b = 1u << (relay & 31);
    if (mode == 0) {
        m_Contact.m_dwStartMaskA |= b;
    } else if (mode == 1) {
        m_Contact.m_dwStartMaskA |= b;
        m_Contact.m_dwStartMaskB |= b;
    }
}

// Overwrites start mask A, which process R3 sends as its enable mask, instead of adding to it. The
// bits are not in argument order: a is bit 0, c bit 1, b bit 4 and d bit 5. So a = b = 1 gives
// 0x11, the byte genHF_Enable sends to switch on.
void CKernelZemilHF::contact_setReleEnableGen(int a, int b, int c, int d)
{
    m_Contact.m_dwStartMaskA = (a ? 0x01 : 0) + (c ? 0x02 : 0) + (b ? 0x10 : 0) + (d ? 0x20 : 0);
}

void CKernelZemilHF::StopMasks(uint32_t masks[3]) const
{
    masks[0] = m_Contact.m_dwStopMaskA;
    masks[1] = m_Contact.m_dwStopMaskB;
    masks[2] = m_Contact.m_dwStopEnable;
}

// Here the start masks are real input conditions. Relay or generator bits left in them by
// contact_setReleBit or contact_setReleEnableGen would be sent as such, so reset the masks when
// changing from another process.
int CKernelZemilHF::contact_StartProcess_R1()
{
    const TInputContact& c = m_Contact;
    const uint32_t masks[6] = {c.m_dwStartMaskA, c.m_dwStartMaskB, c.m_dwStartEnable,
                               c.m_dwStopMaskA,  c.m_dwStopMaskB,  c.m_dwStopEnable};
    return m_Command.StartProcessR1(masks);
}

// The start masks travel as relay mask and relay mode, so start conditions cannot be combined with
// this process; the start enable mask is not sent.
int CKernelZemilHF::contact_StartProcess_R2()
{
    uint32_t stop[3];
    StopMasks(stop);
    return m_Command.StartProcessR2(stop, uint8_t(m_Contact.m_dwStartMaskA), uint8_t(m_Contact.m_dwStartMaskB));
}

int CKernelZemilHF::contact_StartProcess_R3()
{
    uint32_t stop[3];
    StopMasks(stop);
    return m_Command.StartProcessR3(stop, uint8_t(m_Contact.m_dwStartMaskA));
}

// Gives 0 both when the process has not started and when the command failed, so the caller cannot
// tell the two apart. contact_IzStopProcess does the same.
int CKernelZemilHF::contact_IzStartProcess()
{
    int started = 0;
    return m_Command.IsProcessStarted(&started) && started;
}

int CKernelZemilHF::contact_IzStopProcess()
{
    int stopped = 0;
    return m_Command.IsProcessStopped(&stopped) && stopped;
}

int CKernelZemilHF::contact_GetTimeProcess() { return m_Command.ReadProcessTime(&m_Contact.m_dwTime); }

// A failed transfer reads as 0xFF: busy, with every other bit set.
int CKernelZemilHF::flashReadStatusRegister()
{
    // The second byte is filler: the memory answers while it is clocked out, so the status arrives
    // in in[1] and in[0] carries nothing.
    const uint8_t out[2] = {kReadStatus, 0xFF};
    uint8_t in[2] = {0xFF, 0xFF};
    if (!m_Command.FlashTransfer(2, out, in))
        in[1] = 0xFF;
    const uint8_t s = in[1];
    // A status of 0x8A, for example, means ready, write enabled, protect bits 2 and protect enable
    // 1.
    m_Flash.m_bReady = !(s & 0x01);
    m_Flash.m_bWriteEnabled = (s >> 1) & 1;
    m_Flash.m_nProtectBits = (s >> 2) & 3;
    m_Flash.m_bProtectEnable = (s >> 7) & 1;
    // The result is 1 even after a failed transfer; callers must look at m_bReady, which is then
    // 0.
    return 1;
}

int CKernelZemilHF::flashWriteStatusRegister()
{
    const uint8_t out[2] = {kWriteStatus, uint8_t((m_Flash.m_nProtectBits & 3) * 4 + (m_Flash.m_bProtectEnable ? 1 : 0))};
    return m_Command.FlashTransfer(2, out, nullptr);
}

// The write operations here do not send this themselves. Serial memories with this instruction set
// ignore a write that was not enabled first, and drop the enable once a write is done, so it is
// needed before each one.
int CKernelZemilHF::flashEnterEnableWrite()
{
    const uint8_t out = kWriteEnable;
    return m_Command.FlashTransfer(1, &out, nullptr);
}

int CKernelZemilHF::flashExitEnableWrite()
{
    const uint8_t out = kWriteDisable;
    return m_Command.FlashTransfer(1, &out, nullptr);
}

int CKernelZemilHF::flashRead(long address, long count, uint8_t* dest)
{
    // A count above 120 is cut without an error: asking for 500 reads 120 bytes and still returns
    // 1. A longer read must be split by the caller. A negative count becomes 0.
    const uint32_t n = uint32_t(std::clamp(count, 0L, kMaxFlashBytes));
    uint8_t out[3 + kMaxFlashBytes];
    out[0] = kReadData;
    // The address is 16 bits, high byte first; higher bits are dropped, so 0x12345 reads from
    // 0x2345.
    out[1] = uint8_t(address >> 8);
    out[2] = uint8_t(address);
    std::memset(out + 3, 0xFF, n);
    uint8_t in[3 + kMaxFlashBytes];
    if (!m_Command.FlashTransfer(3 + n, out, in) || !dest)
        return 0;
    // The first three bytes came in while the instruction and address went out, so the data starts
    // at offset 3.
    std::copy(in + 3, in + 3 + n, dest);
    return 1;
}

// Cuts count and address as flashRead does. Success means that the bytes were sent, not that the
// memory has finished storing them; flashReadStatusRegister shows when it is ready again.
int CKernelZemilHF::flashWrite(long address, long count, const uint8_t* source)
{
    if (!source)
        return 0;
    const uint32_t n = uint32_t(std::clamp(count, 0L, kMaxFlashBytes));
    uint8_t out[3 + kMaxFlashBytes];
    out[0] = kWriteData;
    out[1] = uint8_t(address >> 8);
    out[2] = uint8_t(address);
    std::copy(source, source + n, out + 3);
    return m_Command.FlashTransfer(3 + n, out, nullptr);
}

int CKernelZemilHF::flashSec_SetBaseAddress(long address, bool* ok)
{
    const uint8_t options[2][3] = {{3, 1, 1}, {0, 0, 0}};
    int statusOk = 0;
    // The protocol version set by flashSec_SetVersionProtocol picks the options: version 0 takes
    // the first row, every other version the zeros.
    if (!m_Command.SetBaseAddress(options[m_Flash.m_nSectorVersion == 0 ? 0 : 1], uint32_t(address), &statusOk))
        return 0;
    // Two results are kept apart: the return value says whether the command went through, ok what
    // the instrument's status said. When the command fails, ok is left untouched.
    if (ok)
        *ok = statusOk != 0;
    return 1;
}

int CKernelZemilHF::flashSec_OnCheckModule(long module, long value, bool* ok)
{
    int statusOk = 0;
    if (!m_Command.CheckModule(uint32_t(module), uint32_t(value), &statusOk))
        return 0;
    if (ok)
        *ok = statusOk != 0;
    return 1;
}
