// The instrument as the host sees it: its register values and readings in state records the
// host reads and writes through the pointers handed out, and every operation turned into
// commands of the command layer. Meters are scanned one channel at a time, a step per timer
// call; generators are programmed with synthesizer batches; the stop-watch and the serial flash
// are worked through the instrument.
#pragma once

#include "common/link/KernelCommand.h"
#include "common/link/TInputContact.h"
#include "common/link/TVersionZemilHF.h"
#include "common/link/T_Flash_Memory.h"
#include "common/link/T_HF_Generator.h"
#include "common/link/T_HF_Multimetr.h"
#include "common/link/T_LF_Multimetr.h"
#include "common/link/T_SelVoltmetr.h"

#include <cstdint>

class CZHFLink;

class CKernelZemilHF {
public:
    // Measurement reads give this on failure.
    static constexpr uint32_t kFailed = 0xFFFFFFFF;
    // The configured channel when none is: the next selection configures whichever it takes.
    static constexpr uint32_t kNoChannel = 0xFFFFFFFF;

    CKernelZemilHF();
    CKernelZemilHF(const CKernelZemilHF& other);
    CKernelZemilHF& operator=(const CKernelZemilHF& other);

    // The kernel's one lock (what it guards is said with CKernelLock). The host holds it across
    // every step of several calls; the kernel's own calls take it too.
    CKernelLock& Lock() { return m_Command.Lock(); }
    // Releases nothing: the link is the host's.
    virtual ~CKernelZemilHF();

    // System, link and status.
    void SetLinkDLL(CZHFLink* link);
    void systemLinkOnOff(int on);
    int system_SetRele(long relay, long on);
    long system_GetRele(long relay) const;
    int system_ControlFilterLF(int on);
    int system_ControlHF_ACDCPower(int a, int b);
    int system_GetBackStatusMK();
    int system_GetBackControl();
    long system_GetAvaryFlag();
    int system_GetAvary_OverHeat() const { return !(m_nAlarmStatus & 0x04); }
    int system_GetAvary_AvHF() const { return !(m_nAlarmStatus & 0x01); }
    int system_GetAvary_AvLF() const { return !(m_nAlarmStatus & 0x02); }
    int UpdateVersion();
    TVersionZemilHF* GetVersionVariable() { return &m_Version; }
    T_LF_Multimetr* Get_Vars_LF_Multimetr() { return &m_LfMetr; }
    T_HF_Multimetr* Get_Vars_HF_Multimetr() { return &m_HfMetr; }
    T_SelVoltmetr* Get_Vars_SelVoltmetr() { return &m_SelV; }
    TInputContact* Get_Vars_InputContact() { return &m_Contact; }

    // Meter registers; an argument that is none leaves its bits as they are.
    int set_LF_Metr_RegisterCotrol(long* a, long* b, long* c, long* d);
    int set_HF_Metr_RegisterCotrol(long* a, long* b, long* c);
    void set_HF_Metr_VersionU(long variant) { m_HfMetr.m_dwVersionU = uint32_t(variant); }
    int selvm_SetRegisterControl(long* range, long* channel);
    int selvm_SetBandFrequency(long band);
    int selvm_SetBPFilter(long word);
    int selvm_SetAnadigmControl(int on);
    int selvm_SetAnadigmConfig(unsigned long length, const uint8_t* bytes);
    int selvm_SetRVarInput(long a, long b) { return m_Command.SetRVarInput(uint8_t(a), uint8_t(b)); }
    int selvm_SetRVarCommon(long a, long b) { return m_Command.SetRVarCommon(uint8_t(a), uint8_t(b)); }

    // Scanning and single measurements.
    void Calling_by_Timer();
    void Set_All_metr_On_Off(int on) { m_bAllMetr = on; }
    void systemResetScan() { m_dwStep = 0; }
    void set_LF_Metr_ScanOnOff(int part, int on);
    void set_HF_Metr_ScanOnOff(int part, int on);
    void selvm__ScanOnOff(int channel, int on);
    void set_InContact_ScanOnOff(int on);
    uint32_t GetMetrValue(uint32_t channel, uint32_t timeMs);
    uint32_t GetDCSign(uint32_t channel);
    uint32_t GetContact();
    int freq_metr_StopManual();
    void set_LF_Metr_SetTimeout_FreqPeriod(bool absolute, long value);
    void set_LF_Metr_SetRepeatNums_FreqU(uint32_t n) { m_LfMetr.m_dwRepeatFU = m_LfMetr.m_dwReloadFU = n; }
    void set_LF_Metr_SetRepeatNums_FreqI(uint32_t n) { m_LfMetr.m_dwRepeatFI = m_LfMetr.m_dwReloadFI = n; }
    void set_LF_Metr_SetRepeatNums_ValueU(uint32_t n) { m_LfMetr.m_dwRepeatU = m_LfMetr.m_dwReloadU = n; }
    void set_LF_Metr_SetRepeatNums_ValueI(uint32_t n) { m_LfMetr.m_dwRepeatI = m_LfMetr.m_dwReloadI = n; }
    // Whether the scanning measures channel 0..9: the all-meters flag and the channel's scan bit.
    bool IsChannelScanned(uint32_t channel) const;
    // Whether channel 0..9 has a value stored since its new-value flag was last cleared.
    bool HasNewValue(uint32_t channel);
    // What the meters measure has changed: every value stored so far, and the measurement under
    // way, are of before. Clears every channel's new-value flag and abandons that measurement.
    void ForgetMeasurements();
    // Measures channel 0..9 at once for a read that must not take a value of before: the channel
    // configured and started, its measuring time waited, and read when the instrument is ready
    // soon after; a measurement not ready then is left to the scanning, which polls it on and
    // stores it when it is. 0, or kFailed (also when left to the scanning).
    uint32_t MeasureChannelNow(uint32_t channel);

    // HF generator.
    int genHF_Reset();
    int genHF_SetFreqency(unsigned long word, int synthesizer);
    int genHF_Set2Gen(int on);
    int genHF_SetLevelSignal(long a, long b) { return m_Command.SetHfLevel(uint8_t(a), uint8_t(b)); }
    int genHF_Enable(int on) { return m_Command.EnableGenerators(on ? 0x11 : 0x01); }
    int genHF_Start_Impulse(long mode, long parameter);
    int genHF_Stop_Impulse();
    int genHF_Impulse_SetLevelMax(long a, long b);
    T_HF_Generator* genHF_GetVariable() { return &m_HfGen; }

    // LF generator (and the DC source, which is the LF generator standing still).
    int genLF_Reset();
    int genLF_SetFreqency(unsigned long word);
    int genLF_SetZeroFreq(unsigned long phase);
    int genLF_SetPhazaZF(unsigned long phase);
    int genLF_SetLevelSignal(long a, long b) { return m_Command.SetLfLevel(uint8_t(a), uint8_t(b)); }
    int genLF_Enable(int on) { return m_Command.EnableGenerators(on ? 0x22 : 0x02); }

    // The selective voltmeter's generators 1..4.
    int selvm_Gen_resetAll();
    int selvm_Gen_Synhro();
    int selvm_Gen_SetPreq(long n, long word);
    int selvm_Gen_SetPhaze(long n, long phase);

    // Stop-watch.
    void contact_ResetMasks();
    void contact_setStartBit(long bit, long mode);
    void contact_setStopBit(long bit, long mode);
    void contact_setReleBit(long relay, long mode);
    void contact_setReleEnableGen(int a, int b, int c, int d);
    int contact_StartProcess_R1();
    int contact_StartProcess_R2();
    int contact_StartProcess_R3();
    int contact_IzStartProcess();
    int contact_IzStopProcess();
    int contact_GetTimeProcess();

    // Serial flash.
    int flashReadStatusRegister();
    int flashWriteStatusRegister();
    int flashEnterEnableWrite();
    int flashExitEnableWrite();
    int flashRead(long address, long count, uint8_t* dest);
    int flashWrite(long address, long count, const uint8_t* source);
    void flashSec_SetVersionProtocol(long version) { m_Flash.m_nSectorVersion = int(version); }
    int flashSec_SetBaseAddress(long address, bool* ok);
    int flashSec_OnCheckModule(long module, long value, bool* ok);
    T_Flash_Memory* flashGetVariable() { return &m_Flash; }

protected:
    void timer_step_metr();
    void timer_step_InContact();
    long selectChannelMetr();
    int setupChannelMetr(uint32_t channel);
    int selectSourceMetr(uint32_t source);
    void selectChannelFilling(uint32_t a, uint32_t b, uint32_t f);

private:
    int SendSystemControl() { return m_Command.SetSystemControl(uint8_t(m_dwSystemControl)); }
    int SendSelvmControl() { return m_Command.SetSelvmControl(uint8_t(m_SelV.m_dwControl), uint16_t(m_SelV.m_dwBPFilter)); }
    uint32_t ChannelTimeCode(uint32_t channel) const;
    // The new-value flag of channel 0..9; null for another channel.
    int* NewValueFlag(uint32_t channel);
    // Configures the channel and starts its measurement for the time given (0: its own time
    // code); the wait in ms until it should be ready, or -1 when a command failed.
    int64_t StartOnDemand(uint32_t channel, uint32_t timeMs);
    // Polls until the instrument is ready, the poll budget is spent or limitMs of real time have
    // passed; false when a poll failed.
    bool PollUntilReady(int64_t limitMs, int& ready);
    int StartMeasurement();
    int ReadMeasurement();
    int ResetBatch(uint8_t target, uint32_t phase0);
    int SetFrequencyBatch(uint8_t target, int r, uint32_t word);
    int PulseReset(uint8_t target);
    void SetMaskBit(uint32_t& maskA, uint32_t& maskB, uint32_t& enable, long bit, long mode);
    void StopMasks(uint32_t masks[3]) const;

    uint32_t m_dwSystemControl = 0;  // relays, meter source, HF power, LF filter (command 3)
    TInputContact m_Contact;
    T_LF_Multimetr m_LfMetr;
    T_HF_Multimetr m_HfMetr;
    T_SelVoltmetr m_SelV;
    int m_nLfToggle = 0;
    T_HF_Generator m_HfGen;
    T_Flash_Memory m_Flash;
    TVersionZemilHF m_Version;

    // Scanning.
    int m_bInContactScan = 0;
    int m_bAllMetr = 0;
    uint32_t m_dwScanMask = 0;  // bit c: channel c is scanned
    uint32_t m_dwScanPos = 0;
    uint32_t m_dwConfigured = kNoChannel;
    uint32_t m_dwStep = 0;      // 0 select, 1 start, 2 poll, 3 read
    int m_bStarted = 0;
    uint32_t m_dwStartMode = 0; // 0 by time, 1 by periods
    uint32_t m_dwTimeCode = 0;
    uint32_t m_dwPeriodA = 0;
    uint32_t m_dwPeriodB = 0;
    int32_t m_nPollBudget = 0;

    int32_t m_nAlarmFlag = 0;
    int32_t m_nAlarmStatus = 255;  // active-low: bit 0 HF fault, bit 1 LF fault, bit 2 overheat
    CZHFLink* m_pLink = nullptr;
    CKernelCommand m_Command;
};
