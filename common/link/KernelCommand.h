// The kernel's command layer: every instrument command code with its payload and reply, the
// gate that keeps commands off a missing or switched-off link, and the batch of synthesizer
// words that command cmdSynthesizerBatch carries. The kernel's one lock (CKernelLock) serialises the exchanges
// (and a batch with them).
#pragma once

#include "common/link/KernelLock.h"

#include <cstdint>
#include <mutex>

class CZHFLink;

class CKernelCommand {
public:
    // The instrument's command codes.
    enum Command : uint8_t {
        cmdHfMetrControl = 1,
        cmdLfMetrControl = 2,
        cmdSystemControl = 3,
        cmdSelvmControl = 4,
        cmdRVarInput = 5,
        cmdReadInputs = 6,
        cmdReadByte7 = 7,
        cmdReadByte8 = 8,
        cmdHfLevel = 11,
        cmdLfLevel = 12,
        cmdSynthesizerBatch = 20,
        cmdStartByTime = 21,
        cmdPollReady = 22,
        cmdReadCountSum = 23,
        cmdStartByPeriods = 24,
        cmdReadPeriodValue = 25,
        cmdFlashTransfer = 26,
        cmdReadBackStatus = 27,
        cmdSetBand = 28,
        cmdRVarCommon = 29,
        cmdStartProcessR1 = 30,
        cmdIsProcessStarted = 31,
        cmdIsProcessStopped = 32,
        cmdReadProcessTime = 33,
        cmdStartProcessR2 = 34,
        cmdEnableGenerators = 35,
        cmdStartProcessR3 = 36,
        cmdStartImpulse = 38,
        cmdStopImpulse = 39,
        cmdImpulseLevelMax = 40,
        cmdReadVersion = 43,
        cmdFlashSecurity = 44,
        cmdAnadigmConfig = 45,
        cmdSet2Gen = 46,
    };
    // Batch targets of cmdSynthesizerBatch.
    enum Target : uint8_t {
        targetHF1 = 0, targetLF = 1, targetSelv1 = 2, targetSelvAll = 6, targetHF2 = 7, targetHFBoth = 8,
    };
    static constexpr uint32_t kMaxBatchWords = 63;

    CKernelCommand() = default;
    CKernelCommand(const CKernelCommand& other);
    CKernelCommand& operator=(const CKernelCommand& other);

    void SetEnabled(int enabled) { m_bEnabled = enabled; }
    void SetLink(CZHFLink* link);
    bool IsLinkUnavailable() const { return !m_bEnabled || !m_bLinkSet; }
    // 1 when the command went through; the reply data (when a buffer is given) and status then
    // stand in reply and m_nStatus.
    int SendInstrumentCommand(uint8_t command, uint32_t payloadLength, const uint8_t* payload, uint32_t replyLength,
                              uint8_t* reply);
    CKernelLock& Lock() { return m_lock; }

    // Synthesizer words (r: frequency register 0 or 1, p: phase register 0..3); 0 when a word
    // does not fit.
    void BeginBatch(uint8_t target);
    int AddWord(uint16_t word);
    int AddFrequency(int r, uint32_t value);
    int AddPhase(int p, uint32_t value);
    int AddSelectFrequency(int r) { return AddWord(uint16_t(0x5000 | (r ? 1 : 0) << 11)); }
    int AddSelectPhase(int p) { return AddWord(uint16_t(0x4000 | (p & 3) << 9)); }
    int AddSelectFrequencyPhase(int r, int p) { return AddWord(uint16_t(0x6000 | (r ? 1 : 0) << 11 | (p & 3) << 9)); }
    int AddSync(int sync, int source) { return AddWord(uint16_t(0x8000 | (sync ? 1 : 0) << 13 | (source ? 1 : 0) << 12)); }
    int AddControl(int sleep, int reset, int clear)
    {
        return AddWord(uint16_t(0xC000 | (sleep ? 1 : 0) << 13 | (reset ? 1 : 0) << 12 | (clear ? 1 : 0) << 11));
    }
    // Command cmdSynthesizerBatch.
    int SendBatch();

    // One operation per command code: 1 on success, 0 on failure; out-arguments (which may be
    // none) are written only on success.
    int SetHfMetrControl(uint8_t reg) { return Send1(cmdHfMetrControl, reg); }
    int SetLfMetrControl(uint8_t reg) { return Send1(cmdLfMetrControl, reg); }
    int SetSystemControl(uint8_t word) { return Send1(cmdSystemControl, word); }
    int SetSelvmControl(uint8_t reg, uint16_t bandPass);
    int SetRVarInput(uint8_t a, uint8_t b) { return SendPair(cmdRVarInput, a, b); }
    int ReadInputs(uint32_t* inputs);
    int ReadByte7(uint8_t* value) { return ReadByte(cmdReadByte7, value); }
    int ReadByte8(uint8_t* value) { return ReadByte(cmdReadByte8, value); }
    int SetHfLevel(uint8_t a, uint8_t b) { return SendPair(cmdHfLevel, a, b); }
    int SetLfLevel(uint8_t a, uint8_t b) { return SendPair(cmdLfLevel, a, b); }
    int StartByTime(uint32_t timeCode);
    int PollReady(int* ready);
    int ReadCountSum(uint32_t* count, uint32_t* sum, int* flag);
    int StartByPeriods(uint8_t a, uint8_t b);
    int ReadPeriodValue(uint32_t* value, int* flag);
    // Command cmdFlashTransfer: clocks n bytes (cut to 127) out to the serial flash and the same number in.
    int FlashTransfer(uint32_t n, const uint8_t* out, uint8_t* in);
    int ReadBackStatus(int8_t values[8]);
    int SetBand(uint8_t code) { return Send1(cmdSetBand, code); }
    int SetRVarCommon(uint8_t a, uint8_t b) { return SendPair(cmdRVarCommon, a, b); }
    // Masks: start A, start B, start enable, stop A, stop B, stop enable.
    int StartProcessR1(const uint32_t masks[6]);
    int IsProcessStarted(int* started) { return ReadStatusFlag(cmdIsProcessStarted, started); }
    int IsProcessStopped(int* stopped) { return ReadStatusFlag(cmdIsProcessStopped, stopped); }
    int ReadProcessTime(uint32_t* time);
    int StartProcessR2(const uint32_t stopMasks[3], uint8_t relayMask, uint8_t relayMode);
    int EnableGenerators(uint8_t bits) { return Send1(cmdEnableGenerators, bits); }
    int StartProcessR3(const uint32_t stopMasks[3], uint8_t enableMask);
    int StartImpulse(const uint8_t levels[4], uint8_t mode, uint8_t parameter);
    int StopImpulse() { return SendInstrumentCommand(cmdStopImpulse, 0, nullptr, 0, nullptr); }
    int SetImpulseLevelMax(uint8_t a, uint8_t b, const uint8_t levels[2]);
    int ReadVersion(uint8_t bytes[6]);
    int SetBaseAddress(const uint8_t options[3], uint32_t address, int* ok);
    int CheckModule(uint32_t module, uint32_t value, int* ok);
    // Command cmdAnadigmConfig in chunks of at most 127 bytes.
    int AnadigmConfig(uint32_t length, const uint8_t* bytes);
    int Set2Gen(int on) { return Send1(cmdSet2Gen, on ? 4 : 0); }

private:
    int Send1(Command command, uint8_t byte) { return SendInstrumentCommand(command, 1, &byte, 0, nullptr); }
    int SendPair(Command command, uint8_t a, uint8_t b);
    int ReadByte(Command command, uint8_t* value);
    int ReadStatusFlag(Command command, int* flag);
    int SendStatusOk(uint32_t length, const uint8_t* payload, int* ok);

    int m_bEnabled = 1;
    int m_bLinkSet = 0;
    CZHFLink* m_pLink = nullptr;
    int m_nStatus = 0;  // status byte of the last command that went through
    uint32_t m_dwBatchCount = 0;
    uint8_t m_cBatchTarget = 0;
    uint8_t m_cBatchCount = 0;
    uint16_t m_wBatch[kMaxBatchWords] = {};
    CKernelLock m_lock;
};
