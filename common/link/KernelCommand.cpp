// The command layer's exchanges through the link and its synthesizer batch.
#include "common/link/KernelCommand.h"

#include "common/link/ZHFLink.h"

#include <algorithm>

namespace {

// The most data bytes one command carries in FlashTransfer and AnadigmConfig. Their buffers add
// one byte for the leading count, 128 in all.
constexpr uint32_t kMaxTransfer = 127;

// Low byte first, and only the low 16 bits: 0x1234 is stored as 34 12. Wider masks passed in lose
// their upper half.
void PutLe16(uint8_t* at, uint32_t v)
{
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
}

void PutLe32(uint8_t* at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(v >> 8 * i);
}

// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t GetLe32(const uint8_t* at) { return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24; }

}  // namespace

// The members get their initial values and a fresh lock first, then the assignment fills in the
// rest. Both objects end up pointing at the same link.
CKernelCommand::CKernelCommand(const CKernelCommand& other) { *this = other; }

// Everything but the lock, which stays each object's own.
CKernelCommand& CKernelCommand::operator=(const CKernelCommand& other)
{
    m_bEnabled = other.m_bEnabled;
    m_bLinkSet = other.m_bLinkSet;
    m_pLink = other.m_pLink;
    m_nStatus = other.m_nStatus;
    m_dwBatchCount = other.m_dwBatchCount;
    m_cBatchTarget = other.m_cBatchTarget;
    m_cBatchCount = other.m_cBatchCount;
    std::copy(std::begin(other.m_wBatch), std::end(other.m_wBatch), m_wBatch);
    return *this;
}

void CKernelCommand::SetLink(CZHFLink* link)
{
    m_pLink = link;
    m_bLinkSet = 1;
}

// Every exchange of this class ends up here. It returns 1 when the exchange took place, whatever
// status the instrument answered; that status is left in m_nStatus, where callers read it after
// the return. A failed exchange returns 0 and keeps the earlier status.
int CKernelCommand::SendInstrumentCommand(uint8_t command, uint32_t payloadLength, const uint8_t* payload,
                                          uint32_t replyLength, uint8_t* reply)
{
    if (IsLinkUnavailable())
        return 0;
    // Held over the send, the status and the reply, so another thread's exchange cannot replace
    // the answer in between. SendBatch arrives with the lock already held, so it has to be one
    // that the same thread can take again.
    std::lock_guard lock(m_lock);
    // Zero means success here, the reverse of this method's own result.
    if (CZHFLink::zemilSendCommand(m_pLink, command, payloadLength, payload, replyLength) != 0)
        return 0;
    m_nStatus = m_pLink->zemilGetReturnCmd();
    // A null reply skips the copy only; the link was still told to expect replyLength bytes, which
    // SendStatusOk relies on.
    if (reply)
        m_pLink->zemilGetResvData(reply, replyLength);
    return 1;
}

// Starts a batch by resetting the counts. SendBatch does not reset them, so without this call new
// words would be added behind the ones already sent.
void CKernelCommand::BeginBatch(uint8_t target)
{
    m_cBatchTarget = target;
    m_dwBatchCount = 0;
    m_cBatchCount = 0;
}

int CKernelCommand::AddWord(uint16_t word)
{
    // A full batch refuses the word and stays as it was.
    if (m_dwBatchCount >= kMaxBatchWords)
        return 0;
    m_wBatch[m_dwBatchCount++] = word;
    m_cBatchCount = uint8_t(m_dwBatchCount);
    return 1;
}

int CKernelCommand::AddFrequency(int r, uint32_t value)
{
    // Each word has a code in its high byte and one byte of the value in its low byte, lowest
    // first. With r = 0, 0x12345678 gives 0x3078, 0x2156, 0x3234 and 0x2312. If the batch fills up
    // midway, the words already added stay in it.
    const uint8_t codes[2][4] = {{0x30, 0x21, 0x32, 0x23}, {0x34, 0x25, 0x36, 0x27}};
    for (int i = 0; i < 4; ++i)
        if (!AddWord(uint16_t(codes[r ? 1 : 0][i] << 8 | ((value >> 8 * i) & 0xFF))))
            return 0;
    return 1;
}

int CKernelCommand::AddPhase(int p, uint32_t value)
{
    p &= 3;
    // The low 12 bits of the value go out in two words, eight bits and then four. For p = 1 and
    // 0xABC they are 0x1ABC and 0x0B0A.
    return AddWord(uint16_t((0x18 + 2 * p) << 8 | (value & 0xFF)))
           && AddWord(uint16_t((0x09 + 2 * p) << 8 | ((value >> 8) & 0x0F)));
}

// The kernel call that built the batch holds the lock from its first word to this send.
int CKernelCommand::SendBatch()
{
    // Room for the target, the word count and two bytes for each word of a full batch.
    uint8_t payload[2 + 2 * kMaxBatchWords];
    payload[0] = m_cBatchTarget;
    payload[1] = m_cBatchCount;
    for (uint32_t k = 0; k < m_dwBatchCount; ++k)
        PutLe16(payload + 2 + 2 * k, m_wBatch[k]);
    return SendInstrumentCommand(cmdSynthesizerBatch, 2 + 2 * m_dwBatchCount, payload, 0, nullptr);
}

int CKernelCommand::SendPair(Command command, uint8_t a, uint8_t b)
{
    // Each value follows its index, 0 or 1; StartImpulse and SetImpulseLevelMax build their pairs
    // the same way.
    const uint8_t payload[] = {0, a, 1, b};
    return SendInstrumentCommand(command, 4, payload, 0, nullptr);
}

int CKernelCommand::ReadByte(Command command, uint8_t* value)
{
    // Reading into a local leaves the caller's value untouched on failure, and allows a null
    // pointer when only the exchange matters.
    uint8_t reply = 0;
    if (!SendInstrumentCommand(command, 0, nullptr, 1, &reply))
        return 0;
    if (value)
        *value = reply;
    return 1;
}

int CKernelCommand::ReadStatusFlag(Command command, int* flag)
{
    if (!SendInstrumentCommand(command, 0, nullptr, 0, nullptr))
        return 0;
    // The answer is the status itself, with no reply bytes: nonzero sets the flag. PollReady reads
    // it the other way round, where zero means ready.
    if (flag)
        *flag = m_nStatus != 0;
    return 1;
}

int CKernelCommand::SetSelvmControl(uint8_t reg, uint16_t bandPass)
{
    uint8_t payload[3] = {reg};
    PutLe16(payload + 1, bandPass);
    return SendInstrumentCommand(cmdSelvmControl, 3, payload, 0, nullptr);
}

int CKernelCommand::ReadInputs(uint32_t* inputs)
{
    uint8_t reply[2] = {};
    if (!SendInstrumentCommand(cmdReadInputs, 0, nullptr, 2, reply))
        return 0;
    if (inputs)
        *inputs = uint32_t(reply[0]) | uint32_t(reply[1]) << 8;
    return 1;
}

int CKernelCommand::StartByTime(uint32_t timeCode)
{
    // High byte first, unlike the words written with PutLe16: 0x1234 goes out as 12 34.
    const uint8_t payload[] = {uint8_t(timeCode >> 8), uint8_t(timeCode)};
    return SendInstrumentCommand(cmdStartByTime, 2, payload, 0, nullptr);
}

int CKernelCommand::PollReady(int* ready)
{
    if (!SendInstrumentCommand(cmdPollReady, 0, nullptr, 0, nullptr))
        return 0;
    if (ready)
        *ready = m_nStatus == 0;
    return 1;
}

int CKernelCommand::ReadCountSum(uint32_t* count, uint32_t* sum, int* flag)
{
    uint8_t reply[8] = {};
    if (!SendInstrumentCommand(cmdReadCountSum, 0, nullptr, 8, reply))
        return 0;
    // The first four reply bytes are the count and the last four the sum, both low byte first; the
    // flag comes from the status.
    if (count)
        *count = GetLe32(reply);
    if (sum)
        *sum = GetLe32(reply + 4);
    if (flag)
        *flag = m_nStatus != 0;
    return 1;
}

int CKernelCommand::StartByPeriods(uint8_t a, uint8_t b)
{
    const uint8_t payload[] = {a, b};
    return SendInstrumentCommand(cmdStartByPeriods, 2, payload, 0, nullptr);
}

int CKernelCommand::ReadPeriodValue(uint32_t* value, int* flag)
{
    uint8_t reply[4] = {};
    if (!SendInstrumentCommand(cmdReadPeriodValue, 0, nullptr, 4, reply))
        return 0;
    if (value)
        *value = GetLe32(reply);
    if (flag)
        *flag = m_nStatus != 0;
    return 1;
}

// The nibble framing clocks one byte more, which comes first and is dropped.
int CKernelCommand::FlashTransfer(uint32_t n, const uint8_t* out, uint8_t* in)
{
    if (!out)
        return 0;
    // A longer request is cut to 127 bytes and still returns 1, so callers with more data must
    // split it themselves.
    n = std::min(n, kMaxTransfer);
    uint8_t payload[1 + kMaxTransfer];
    payload[0] = uint8_t(n);
    std::copy(out, out + n, payload + 1);
    // The link is asked here, before SendInstrumentCommand has checked it, hence the null test.
    // With n = 5 and the extra byte, 6 bytes are read and bytes 1 to 5 are passed on.
    const uint32_t skip = m_pLink && !m_pLink->IsNewProtocol() ? 1 : 0;
    uint8_t reply[1 + kMaxTransfer];
    if (!SendInstrumentCommand(cmdFlashTransfer, 1 + n, payload, n + skip, reply))
        return 0;
    if (in)
        std::copy(reply + skip, reply + skip + n, in);
    return 1;
}

int CKernelCommand::ReadBackStatus(int8_t values[8])
{
    uint8_t reply[8] = {};
    if (!SendInstrumentCommand(cmdReadBackStatus, 0, nullptr, 8, reply))
        return 0;
    // The bytes are taken as signed, so 0xFF becomes -1. The array needs room for eight and is not
    // changed on failure.
    for (int i = 0; i < 8; ++i)
        values[i] = int8_t(reply[i]);
    return 1;
}

int CKernelCommand::StartProcessR1(const uint32_t masks[6])
{
    uint8_t payload[12];
    // Six masks of 16 bits each fill the 12 bytes; higher bits are not sent.
    for (int i = 0; i < 6; ++i)
        PutLe16(payload + 2 * i, masks[i]);
    return SendInstrumentCommand(cmdStartProcessR1, 12, payload, 0, nullptr);
}

int CKernelCommand::ReadProcessTime(uint32_t* time)
{
    uint8_t reply[4] = {};
    if (!SendInstrumentCommand(cmdReadProcessTime, 0, nullptr, 4, reply))
        return 0;
    if (time)
        *time = GetLe32(reply);
    return 1;
}

int CKernelCommand::StartProcessR2(const uint32_t stopMasks[3], uint8_t relayMask, uint8_t relayMode)
{
    uint8_t payload[8];
    for (int i = 0; i < 3; ++i)
        PutLe16(payload + 2 * i, stopMasks[i]);
    payload[6] = relayMask;
    payload[7] = relayMode;
    return SendInstrumentCommand(cmdStartProcessR2, 8, payload, 0, nullptr);
}

int CKernelCommand::StartProcessR3(const uint32_t stopMasks[3], uint8_t enableMask)
{
    uint8_t payload[7];
    for (int i = 0; i < 3; ++i)
        PutLe16(payload + 2 * i, stopMasks[i]);
    payload[6] = enableMask;
    return SendInstrumentCommand(cmdStartProcessR3, 7, payload, 0, nullptr);
}

int CKernelCommand::StartImpulse(const uint8_t levels[4], uint8_t mode, uint8_t parameter)
{
    // Levels 2 and 3 go before levels 0 and 1: {10, 20, 30, 40} is sent as 0, 30, 1, 40, 0, 10, 1,
    // 20, followed by the mode and the parameter.
    const uint8_t payload[] = {0, levels[2], 1, levels[3], 0, levels[0], 1, levels[1], mode, parameter};
    return SendInstrumentCommand(cmdStartImpulse, 10, payload, 0, nullptr);
}

int CKernelCommand::SetImpulseLevelMax(uint8_t a, uint8_t b, const uint8_t levels[2])
{
    const uint8_t payload[] = {0, a, 1, b, 0, levels[0], 1, levels[1]};
    return SendInstrumentCommand(cmdImpulseLevelMax, 8, payload, 0, nullptr);
}

int CKernelCommand::ReadVersion(uint8_t bytes[6])
{
    uint8_t reply[6] = {};
    if (!SendInstrumentCommand(cmdReadVersion, 0, nullptr, 6, reply))
        return 0;
    std::copy(reply, reply + 6, bytes);
    return 1;
}

// Command cmdFlashSecurity answers as many bytes as it was sent; only its status counts.
int CKernelCommand::SendStatusOk(uint32_t length, const uint8_t* payload, int* ok)
{
    if (!SendInstrumentCommand(cmdFlashSecurity, length, payload, length, nullptr))
        return 0;
    // The return value says that the exchange ran, and ok whether the instrument answered with
    // status zero. A caller needs both.
    if (ok)
        *ok = m_nStatus == 0;
    return 1;
}

int CKernelCommand::SetBaseAddress(const uint8_t options[3], uint32_t address, int* ok)
{
    // The leading 0 tells this request from CheckModule's, which starts with 1 under the same
    // command.
    uint8_t payload[8] = {0, options[0], options[1], options[2]};
    PutLe32(payload + 4, address);
    return SendStatusOk(8, payload, ok);
}

int CKernelCommand::CheckModule(uint32_t module, uint32_t value, int* ok)
{
    uint8_t payload[9] = {1};
    // The module number is sent multiplied by four: module 3 goes out as 0C 00 00 00.
    PutLe32(payload + 1, module * 4);
    PutLe32(payload + 5, value);
    return SendStatusOk(9, payload, ok);
}

int CKernelCommand::AnadigmConfig(uint32_t length, const uint8_t* bytes)
{
    if (length && !bytes)
        return 0;
    uint8_t payload[1 + kMaxTransfer];
    uint32_t done = 0;
    // Splits the data into blocks led by their length: 300 bytes go as 127, 127 and 46. The test
    // comes last so that a zero length, for which bytes may be null, still sends one empty block.
    do {
        const uint32_t n = std::min(length - done, kMaxTransfer);
        payload[0] = uint8_t(n);
        if (n)
            std::copy(bytes + done, bytes + done + n, payload + 1);
        // A failure stops here with the earlier blocks already sent, and the result does not tell
        // how many.
        if (!SendInstrumentCommand(cmdAnadigmConfig, 1 + n, payload, 0, nullptr))
            return 0;
        done += n;
    } while (done < length);
    return 1;
}
