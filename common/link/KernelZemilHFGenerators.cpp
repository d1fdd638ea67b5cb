// The kernel's generator operations: synthesizer batches of the HF generator's two
// synthesizers, the LF generator's and the selective voltmeter's four, levels, outputs and the
// HF generator's impulse mode. A register toggle changes only after its batch went through.
#include "common/link/KernelZemilHF.h"

#include <mutex>

namespace {
using Guard = std::lock_guard<CKernelLock>;
}

// A synthesizer's reset: everything cleared, register 0 selected; phase register 0 gets phase0.
int CKernelZemilHF::ResetBatch(uint8_t target, uint32_t phase0)
{
    CKernelCommand& k = m_Command;
    k.BeginBatch(target);
    // The order matters: the first control word (0xF800) puts the synthesizer into reset, the
    // registers are filled while it stands there, and the last one (0xC000) releases it. The chain
    // stops at the first word that does not fit, and then nothing is sent.
    const bool built = k.AddControl(1, 1, 1) && k.AddSync(1, 1) && k.AddFrequency(0, 0) && k.AddFrequency(1, 0)
                       && k.AddPhase(0, phase0) && k.AddPhase(1, 0) && k.AddPhase(2, 0) && k.AddPhase(3, 0)
                       && k.AddSelectFrequencyPhase(0, 0) && k.AddControl(0, 0, 0);
    return built && k.SendBatch();
}

int CKernelZemilHF::SetFrequencyBatch(uint8_t target, int r, uint32_t word)
{
    m_Command.BeginBatch(target);
    // Writes register r first and selects it afterwards, so the output moves to the complete new
    // frequency in one step. Callers pass the register not in use and must switch their toggle
    // themselves after success.
    return m_Command.AddFrequency(r, word) && m_Command.AddSelectFrequency(r) && m_Command.SendBatch();
}

// A reset pulse that restarts the synthesizers of the target together.
int CKernelZemilHF::PulseReset(uint8_t target)
{
    m_Command.BeginBatch(target);
    // Sends 0xD000 and then 0xC000: reset on, reset off, with sleep and clear left at 0.
    return m_Command.AddControl(0, 1, 0) && m_Command.AddControl(0, 0, 0) && m_Command.SendBatch();
}

int CKernelZemilHF::genHF_Reset()
{
    // The batch is a single buffer in the command layer, so the lock must be held from BeginBatch
    // to SendBatch or another thread could mix its words in. The lock is recursive, so the calls
    // inside may take it again.
    Guard lock(m_Command.Lock());
    if (!ResetBatch(CKernelCommand::targetHF1, 0))
        return 0;
    // The HF and LF toggles name the register to write next. The reset selected register 0, so the
    // next frequency goes to register 1.
    m_HfGen.m_nToggle1 = 1;
    // The second synthesizer starts with 3072 in phase register 0, three quarters of a turn where
    // 1024 is one quarter.
    if (!ResetBatch(CKernelCommand::targetHF2, 3072))
        return 0;
    m_HfGen.m_nToggle2 = 1;
    if (!m_Command.SetHfLevel(0, 0))
        return 0;
    // The same byte genHF_Enable(0) sends, so a reset leaves the output switched off, at level 0.
    return m_Command.EnableGenerators(0x01);
}

int CKernelZemilHF::genHF_SetFreqency(unsigned long word, int synthesizer)
{
    Guard lock(m_Command.Lock());
    int* toggle = nullptr;
    uint8_t target = 0;
    if (synthesizer == 0) {
        toggle = &m_HfGen.m_nToggle1;
        target = CKernelCommand::targetHF1;
    } else if (synthesizer == 1) {
        // The frequency is remembered even while the second synthesizer is off. In that case
        // nothing is sent and the call succeeds; genHF_Set2Gen(1) programs it later.
        m_HfGen.m_dwFreq2 = uint32_t(word);
        if (!m_HfGen.m_b2Gen)
            return 1;
        toggle = &m_HfGen.m_nToggle2;
        target = CKernelCommand::targetHF2;
    } else {
        return 0;
    }
    const int r = *toggle;
    if (!SetFrequencyBatch(target, r, uint32_t(word)))
        return 0;
    *toggle = 1 - r;
    // With both synthesizers running, a frequency change ends in a common reset pulse so that they
    // start again together. If only the pulse fails the result is 0, but the toggle has rightly
    // moved because the new register is already in use.
    return !m_HfGen.m_b2Gen || PulseReset(CKernelCommand::targetHFBoth);
}

int CKernelZemilHF::genHF_Set2Gen(int on)
{
    Guard lock(m_Command.Lock());
    // Reduced to 0 or 1 because the value is compared with the stored flag and also serves as the
    // phase register number below.
    on = on ? 1 : 0;
    if (on == m_HfGen.m_b2Gen)
        return 1;
    const int r = m_HfGen.m_nToggle2;
    // Switching off parks the second synthesizer at frequency 0; m_dwFreq2 is kept for the next
    // time it is switched on.
    if (!SetFrequencyBatch(CKernelCommand::targetHF2, r, on ? m_HfGen.m_dwFreq2 : 0))
        return 0;
    m_HfGen.m_nToggle2 = 1 - r;
    CKernelCommand& k = m_Command;
    k.BeginBatch(CKernelCommand::targetHFBoth);
    // When on, both synthesizers use phase register 1, which genHF_Reset left at 0 in each. When
    // off, they return to phase register 0, where the second holds 3072. The pulse restarts them
    // together with the new phases.
    if (!(k.AddSelectPhase(on) && k.AddControl(0, 1, 0) && k.AddControl(0, 0, 0) && k.SendBatch()))
        return 0;
    m_HfGen.m_b2Gen = on;
    return k.Set2Gen(on);
}

int CKernelZemilHF::genHF_Start_Impulse(long mode, long parameter)
{
    m_HfGen.m_bImpulse = 1;
    // mode byte, and the parameter byte when the parameter is negative
    static const uint8_t modes[3][2] = {{1, 234}, {2, 156}, {3, 0}};
    if (mode < 0 || mode > 2)
        return 0;
    const uint8_t levels[4] = {uint8_t(m_HfGen.m_dwLevel[0]), uint8_t(m_HfGen.m_dwLevel[1]),
                               uint8_t(m_HfGen.m_dwLevel[2]), uint8_t(m_HfGen.m_dwLevel[3])};
    // Mode 1 with a negative parameter sends 2 and 156. A parameter of 0 or more replaces the
    // table's byte and is cut to its low byte, so 300 is sent as 44.
    return m_Command.StartImpulse(levels, modes[mode][0], parameter < 0 ? modes[mode][1] : uint8_t(parameter));
}

int CKernelZemilHF::genHF_Stop_Impulse()
{
    m_HfGen.m_bImpulse = 0;
    return m_Command.StopImpulse();
}

int CKernelZemilHF::genHF_Impulse_SetLevelMax(long a, long b)
{
    const uint8_t levels[2] = {uint8_t(m_HfGen.m_dwLevel[0]), uint8_t(m_HfGen.m_dwLevel[1])};
    return m_Command.SetImpulseLevelMax(uint8_t(a), uint8_t(b), levels);
}

// Follows genHF_Reset for the single LF synthesizer: registers cleared, level 0, and then 0x02,
// the byte genLF_Enable(0) sends for output off.
int CKernelZemilHF::genLF_Reset()
{
    Guard lock(m_Command.Lock());
    if (!ResetBatch(CKernelCommand::targetLF, 0))
        return 0;
    m_nLfToggle = 1;
    if (!m_Command.SetLfLevel(0, 0))
        return 0;
    return m_Command.EnableGenerators(0x02);
}

// At 0 Hz the synthesizer stands at a quarter turn.
int CKernelZemilHF::genLF_SetFreqency(unsigned long word)
{
    Guard lock(m_Command.Lock());
    CKernelCommand& k = m_Command;
    const int r = m_nLfToggle;
    k.BeginBatch(CKernelCommand::targetLF);
    bool built = k.AddFrequency(r, uint32_t(word)) && k.AddSelectFrequencyPhase(r, 0);
    // At frequency 0 the output stands wherever the phase puts it. The reset pulse clears what had
    // accumulated, so only the 1024 in phase register 0 counts. That value stays in the register
    // when a later call sets another frequency.
    if (built && word == 0)
        built = k.AddPhase(0, 1024) && k.AddControl(0, 1, 0) && k.AddControl(0, 0, 0);
    if (!built || !k.SendBatch())
        return 0;
    m_nLfToggle = 1 - r;
    return 1;
}

// Makes the LF generator a DC source: frequency 0 in the idle register, the given phase in phase
// register 0, and a reset pulse so that the output stands at exactly that phase.
int CKernelZemilHF::genLF_SetZeroFreq(unsigned long phase)
{
    Guard lock(m_Command.Lock());
    CKernelCommand& k = m_Command;
    const int r = m_nLfToggle;
    k.BeginBatch(CKernelCommand::targetLF);
    if (!(k.AddFrequency(r, 0) && k.AddSelectFrequency(r) && k.AddPhase(0, uint32_t(phase))
          && k.AddSelectFrequencyPhase(r, 0) && k.AddControl(0, 1, 0) && k.AddControl(0, 0, 0) && k.SendBatch()))
        return 0;
    m_nLfToggle = 1 - r;
    return 1;
}

// Moves the standing point set by genLF_SetZeroFreq. It rewrites only phase register 0, which the
// LF operations here keep selected, so frequency and toggle stay as they are.
int CKernelZemilHF::genLF_SetPhazaZF(unsigned long phase)
{
    Guard lock(m_Command.Lock());
    m_Command.BeginBatch(CKernelCommand::targetLF);
    return m_Command.AddPhase(0, uint32_t(phase)) && m_Command.SendBatch();
}

int CKernelZemilHF::selvm_Gen_resetAll()
{
    Guard lock(m_Command.Lock());
    if (!ResetBatch(CKernelCommand::targetSelvAll, 0))
        return 0;
    // These toggles name the register in use, unlike the HF and LF ones. The reset selected
    // register 0, hence 0 here, and the setters write to 1 - toggle.
    for (int n = 0; n < 4; ++n)
        m_SelV.m_nFreqToggle[n] = m_SelV.m_nPhaseToggle[n] = 0;
    return 1;
}

int CKernelZemilHF::selvm_Gen_Synhro()
{
    Guard lock(m_Command.Lock());
    return PulseReset(CKernelCommand::targetSelvAll);
}

int CKernelZemilHF::selvm_Gen_SetPreq(long n, long word)
{
    // Also keeps the target right: generators 1 to 4 map to targets 2 to 5, and a 5 would give 6,
    // which addresses all four at once.
    if (n < 1 || n > 4)
        return 0;
    Guard lock(m_Command.Lock());
    int& toggle = m_SelV.m_nFreqToggle[n - 1];
    const int r = 1 - toggle;
    if (!SetFrequencyBatch(uint8_t(CKernelCommand::targetSelv1 + n - 1), r, uint32_t(word)))
        return 0;
    toggle = r;
    return 1;
}

// Works like selvm_Gen_SetPreq, but alternates between phase registers 0 and 1. The new phase is
// written to the idle register and then selected, so the running one is never altered. After a
// reset the first call uses register 1 and selects it with word 0x4200.
int CKernelZemilHF::selvm_Gen_SetPhaze(long n, long phase)
{
    if (n < 1 || n > 4)
        return 0;
    Guard lock(m_Command.Lock());
    int& toggle = m_SelV.m_nPhaseToggle[n - 1];
    const int r = 1 - toggle;
    CKernelCommand& k = m_Command;
    k.BeginBatch(uint8_t(CKernelCommand::targetSelv1 + n - 1));
    if (!(k.AddPhase(r, uint32_t(phase)) && k.AddSelectPhase(r) && k.SendBatch()))
        return 0;
    toggle = r;
    return 1;
}
