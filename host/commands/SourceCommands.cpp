// The generator and DC source handlers: each step of a command in its order, the kernel calls
// guarded by the generator's busy flag and the kernel lock.
#include "SourceCommands.h"

#include "CommandValue.h"
#include "DdsWord.h"
#include "include/FrameIds.h"
#include "include/HollcarnAppBase.h"
#include "include/InstrumentKernel.h"
#include "include/InstrumentCommands.h"
#include "InstrumentWnd.h"
#include "include/InstrumentWindows.h"
#include "include/MainFrameBase.h"
#include "ZemilMessages.h"
#include "DCGen.h"
#include "NGen.h"
#include "platform/resources.h"

#include <cmath>
#include <mutex>

using halvorsk::tagVirtualPribor;

namespace {

// The frame's timers of the two ramps.
constexpr unsigned kDcRampTimer = 102;
// The two ids must differ, since RampTimer starts and kills a ramp's timer by its id on the same
// window.
constexpr unsigned kLfRampTimer = 103;
// StartDcRamp passes this one step for both models, while the LF generator's step comes from
// LfStep and depends on the model.
constexpr double kDcStep = 5.0;
// Keying mode m starts with (m - 1, this parameter).
constexpr long kKeyingParameter[3] = {0, 117, 78};

}  // namespace

// Each ramp gets its running flag and four callbacks: apply the present value, start or stop its
// timer, lock or unlock the level input, and finish an off. The callbacks hold `this`, so the
// object must stay where it was built while a ramp can call them. The setup record is dereferenced
// here, so app.m_pSetup must already point to one.
CSourceCommands::CSourceCommands(CHollcarnAppBase& app, CMainFrameBase& frame, CInstrumentKernel& kernel,
                                 CInstrumentWindows& windows, plat::Window& timers)
    : m_dcRamp(m_bDcRampRunning,
               {[this] { ApplyDcLevel(); },
                [this](bool start) { RampTimer(kDcRampTimer, m_frame.m_nDcRampTimer, start); },
                [this](int enable) { EnableLevelInput(WND_DCGEN, enable); },
                [this] { DcOffFinal(); }}),
      m_lfRamp(m_bLfRampRunning,
               {[this] { ApplyLfLevel(); },
                [this](bool start) { RampTimer(kLfRampTimer, m_frame.m_nLfRampTimer, start); },
                [this](int enable) { EnableLevelInput(WND_NGEN, enable); },
                [this] { LfOffFinal(); }}),
      m_levels(*app.m_pSetup, app.m_ZGen, app.m_HGen, app.m_LGen, app.m_OperTok, app.m_arrLGenTable,
               app.m_arrHGenTable),
      m_app(app),
      m_frame(frame),
      m_kernel(kernel),
      m_windows(windows),
      m_timers(timers)
{
}

// Copies the levels and frequencies this object holds and asks the kernel nothing, so the values
// are those last commanded, not measured ones.
instr::HostHandOver CSourceCommands::HandOver() const
{
    instr::HostHandOver host;
    host.dcLevel = m_dDcLevel;
    host.hfLevel = m_dHfGenLevel;
    host.hfFreq = m_dHfGenFreq;
    host.hfFreq2 = m_dHfGenFreq2;
    host.lfLevel = m_dLfGenLevel;
    host.lfFreq = m_dLfGenFreq;
    host.dcTitle = QString::fromStdString(plat::LoadString(IDS_DC_SOURCE_15V));
    return host;
}

// Runs the calls under the kernel lock with the generator marked busy. With the link off or the
// generator busy they are dropped, not queued, and the result is false. The callers here ignore
// that result and mostly write their records outside the guard, so a record can be ahead of the
// instrument.
template <class Calls>
bool CSourceCommands::Guarded(int& busy, Calls calls)
{
    // Tested before the lock is taken: a command that arrives while this generator's calls are
    // under way returns at once and does not wait for the lock.
    if (!m_frame.m_bLinkOn || busy)
        return false;
    busy = 1;
    m_kernel.With(calls);
    busy = 0;
    return true;
}

bool CSourceCommands::Remote() const { return m_frame.m_bRemoteMode != 0; }

bool CSourceCommands::IsOpen(int window) const { return m_windows.IsInstrumentWindowOpen(window); }

// The message is posted, so the window handles it after this returns; for a closed window it is
// dropped.
void CSourceCommands::PostToWindow(int window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (IsOpen(window))
        m_windows.InstrumentWindow(window)->PostMessage(message, wParam, lParam);
}

// The DC level is a parameter because ApplyDcLevel shows the ramp's passing value, while the other
// callers pass the level held. The HF and LF levels always come from the members.
void CSourceCommands::ShowLevels(double dc)
{
    m_windows.UpdateDangerVoltage(&dc, &m_dHfGenLevel, &m_dLfGenLevel);
}

// Shows what the instrument is given: the callers pass the level after correction, which can
// differ from the one the user asked for.
void CSourceCommands::ShowLevelWords(int window, const DacWords& words, double level)
{
    PostToWindow(window, UM_GEN_UPDATE, CMD_SHOW_DAC1, words.fine);
    PostToWindow(window, UM_GEN_UPDATE, CMD_SHOW_DAC2, words.coarse);
    PostToWindow(window, UM_GEN_UPDATE, CMD_SHOW_LEVEL, CalibrLevelParam(level));
}

// A withdrawn remote value: the instrument's own level (none for the HF generator, whose
// remote value is only shown) and every open window switched off.
void CSourceCommands::RemoteClear(double* level)
{
    if (level)
        *level = 0.0;
    m_windows.BroadcastInstrumentRefresh(CMD_OFF_BY_HOST, 99);
}

// The window's level input is locked while a ramp runs, so the user cannot start a second one.
void CSourceCommands::EnableLevelInput(int window, int enable)
{
    // Without an open window there is no input to lock.
    if (!m_windows.IsInstrumentWindowOpen(window))
        return;
    if (window == WND_DCGEN)
        m_windows.WindowOf<abelvorn::CDCGen>(WND_DCGEN)->EnableChangeVoltage(enable);
    else if (window == WND_NGEN)
        m_windows.WindowOf<ostravane::CNGen>(WND_NGEN)->EnableChangeVoltage(enable);
}

// Starting stores the id SetTimer returns in the frame's field; stopping kills by the fixed id and
// sets the field to 0, so it is also harmless to the field when no timer was started.
void CSourceCommands::RampTimer(unsigned id, unsigned& timerId, bool start)
{
    if (start) {
        timerId = unsigned(m_timers.SetTimer(id, CLevelRamp::kStepMs));
        return;
    }
    m_timers.KillTimer(id);
    timerId = 0;
}

// The final off kills the ramp's timer; a ramp still running then is over, or it would stay
// running for good and ignore every later level.
void CSourceCommands::EndRampTimer(CLevelRamp& ramp, unsigned id, unsigned& timerId, int window)
{
    RampTimer(id, timerId, false);
    // With no ramp running the level input is left as it is.
    if (!ramp.IsRunning())
        return;
    // The ramp is abandoned before the input is unlocked, so a level entered next finds no ramp
    // running.
    ramp.Abandon();
    EnableLevelInput(window, 1);
}

// ---- HF generator ----

plat::LRESULT CSourceCommands::OnHfGeneratorMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Dispatches one HF generator command and returns 0 for every code, known or not. Most cases
    // write the shared record or a member first and then make the kernel calls through Guarded.
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    const double clock = m_app.m_pSetup->m_dClockFreq;
    switch (int(wParam)) {
    case CMD_REMOTE_U:
        // Only shown: the DC source's level (the start of its next ramp) is not this one's.
        if (!Remote() && m_frame.m_bLinkOn)
            PostToWindow(WND_FACGEN, UM_GEN_UPDATE, CMD_REMOTE_U, lParam);
        break;
    case CMD_REMOTE_CLEAR:
        RemoteClear(nullptr);
        break;
    case CMD_ON:
        HfOn(lParam);
        break;
    case CMD_OFF:
        HfOff(lParam);
        break;
    case CMD_SET_LEVEL_HF:
        SetHfLevel(LevelOfParam(lParam));
        break;
    case CMD_SET_KEYING:
        SetHfKeying(int(lParam));
        break;
    case CMD_SET_CONTROL_WORD:
        // Recorded whether or not the kernel call below is made.
        vp.m_HGen.m_nAux5 = int(lParam);
        Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) {
            // The kernel takes the word by pointer, hence the local copy; the other three
            // registers are passed as null.
            long word = long(lParam);
            k.set_LF_Metr_RegisterCotrol(nullptr, nullptr, nullptr, &word);
        });
        break;
    case CMD_SET_FREQ_HF:
        SetHfFrequency(FrequencyOfParam(lParam), 0);
        break;
    case CMD_SET_FREQ_LF:
        SetHfFrequency(FrequencyOfParam(lParam), 1);
        break;
    case CMD_RAW_LEVEL_1:
        // The first word is only kept; the second command sends the pair, so the first has to come
        // before it.
        m_nHfRawLevel[0] = long(lParam);
        break;
    case CMD_RAW_LEVEL_2:
        m_nHfRawLevel[1] = long(lParam);
        Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) { k.genHF_SetLevelSignal(m_nHfRawLevel[0], m_nHfRawLevel[1]); });
        break;
    case CMD_ALL_METERS_ON:
        // The two commands for all meters go straight to the kernel under its lock, checking
        // neither the link nor the generator's busy flag.
        m_kernel.With([](CKernelZemilHF& k) { k.Set_All_metr_On_Off(1); });
        break;
    case CMD_ALL_METERS_OFF:
        m_kernel.With([](CKernelZemilHF& k) {
            k.Set_All_metr_On_Off(0);
            k.systemResetScan();
            k.freq_metr_StopManual();
        });
        break;
    case CMD_SET_LEVEL_CALIBR: {
        // Calibration needs the bare output: the level becomes DAC words from the full scale
        // alone, with no curve correction, and m_dAux1 of the record keeps its old value.
        const double L = CalibrLevelOfParam(lParam);
        m_dHfGenLevel = L;
        if (!Remote())
            ShowLevels(m_dDcLevel);
        const DacWords words = CGeneratorLevels::LevelToDacWords(L, m_app.m_pSetup->m_dHGenUMax);
        Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) { k.genHF_SetLevelSignal(words.fine, words.coarse); });
        break;
    }
    case CMD_SET_FREQ_CALIBR:
        // The frequency goes out uncorrected and without the 1 Hz limit of SetHfFrequency; the
        // shared record is not changed.
        m_dHfGenFreq = FrequencyOfParam(lParam);
        Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) {
            k.genHF_SetFreqency(DdsWord(m_dHfGenFreq, clock), 0);
        });
        break;
    default:
        break;
    }
    return 0;
}

// PART_FREQ_U switches on the second generator, any other part the main one.
void CSourceCommands::HfOn(plat::LPARAM part)
{
    halvorsk::tagHGEN_W& hgen = m_app.m_pVirtualPribor->m_HGen;
    const bool second = part == PART_FREQ_U;
    if (second)
        hgen.m_nAux4 = 1;
    else
        hgen.m_bOn = 1;
    // The record is already set here, so it shows the part as on even with the link off.
    if (!m_frame.m_bLinkOn)
        return;
    m_kernel.With([&](CKernelZemilHF& k) {
        if (second) {
            k.genHF_Set2Gen(1);
            return;
        }
        // The reset comes before the enable, so the generator starts from its reset state; the
        // level and frequency are left to later commands.
        k.genHF_Reset();
        k.genHF_Enable(1);
    });
}

// The second generator can go off alone; any other part switches off both, since the second shares
// the main one's output.
void CSourceCommands::HfOff(plat::LPARAM part)
{
    halvorsk::tagHGEN_W& hgen = m_app.m_pVirtualPribor->m_HGen;
    if (part == PART_FREQ_U) {
        hgen.m_nAux4 = 0;
        m_dHfGenFreq2 = 0.0;
        hgen.m_dAux3 = 0.0;
        Guarded(m_bHfGenBusy, [](CKernelZemilHF& k) { k.genHF_Set2Gen(0); });
        return;
    }
    hgen.m_bOn = 0;
    hgen.m_nAux4 = 0;
    m_dHfGenLevel = 0.0;
    hgen.m_dFreq = 0.0;
    hgen.m_dAux3 = 0.0;
    if (!Remote())
        ShowLevels(m_dDcLevel);
    // The keying mode stays in the record after the off; it is read here only to decide whether
    // running impulses have to be stopped.
    const int keying = hgen.m_nAux9;
    Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) {
        // Impulses are stopped before the reset, while the generator is still enabled.
        if (keying != 0 && k.genHF_GetVariable()->m_bImpulse)
            k.genHF_Stop_Impulse();
        k.genHF_Reset();
        k.genHF_Set2Gen(0);
        k.genHF_Enable(0);
    });
}

// The level passes through up to three stages: scaling for two frequencies, the curve correction
// at the main frequency, and the conversion to fine and coarse words. The record and m_dHfGenLevel
// keep the commanded value, and only the local L changes.
void CSourceCommands::SetHfLevel(double L)
{
    const halvorsk::tagSetup& setup = *m_app.m_pSetup;
    halvorsk::tagHGEN_W& hgen = m_app.m_pVirtualPribor->m_HGen;
    hgen.m_dAux1 = L;
    m_dHfGenLevel = L;
    if (!Remote())
        ShowLevels(m_dDcLevel);
    if (setup.m_bNewHF25 && setup.m_bNewHF25_2Freq && hgen.m_nAux4) {
        // Two frequencies share the output: the level follows the ratio of their curves' ends.
        const halvorsk::tagHGEN& curves = m_app.m_HGen;
        const double single = curves.m_Freq.m_Calibr[0].m_dPoint[4];
        // With ends of 2.0 for the single curve and 1.0 for the other, a commanded 0.8 becomes 0.4
        // here. A zero end would make the division meaningless, so the level then stays unscaled.
        if (single != 0.0)
            L *= curves.m_Freq.m_Calibr[3].m_dPoint[4] / single;
    }
    const double F = m_dHfGenFreq;
    m_levels.CorrectHfGeneratorLevel(F, L);
    // The choice goes by the commanded level, not by L. On the new model 0.4 still takes the
    // computed words and 0.39 takes the small-level ones; the older model computes the words at
    // every level.
    const DacWords words = !setup.m_bNewHF25 || m_dHfGenLevel >= 0.4
                               ? m_levels.HfLevelToDacWords(L, setup.m_dHGenUMax, F)
                               : m_levels.HfSmallLevelWords(F, m_dHfGenLevel);
    if (!Remote())
        ShowLevelWords(WND_FACGEN, words, L);
    const int keying = hgen.m_nAux9;
    Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) {
        // While keying is set the words become the impulses' maximum. Without it, impulses still
        // running are stopped first, and then the steady level is set.
        if (keying != 0) {
            k.genHF_Impulse_SetLevelMax(words.fine, words.coarse);
            return;
        }
        if (k.genHF_GetVariable()->m_bImpulse)
            k.genHF_Stop_Impulse();
        k.genHF_SetLevelSignal(words.fine, words.coarse);
    });
}

// The mode is recorded even when nothing is sent, because SetHfLevel, SetHfFrequency and HfOff
// read it later to choose their calls.
void CSourceCommands::SetHfKeying(int mode)
{
    halvorsk::tagHGEN_W& hgen = m_app.m_pVirtualPribor->m_HGen;
    hgen.m_nAux9 = mode;
    const bool on = hgen.m_bOn != 0;
    Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) {
        k.genHF_Stop_Impulse();
        // The old impulses are stopped in any case, and new ones start only for a generator that
        // is on. Mode 1 starts with (0, 117), mode 2 with (1, 78); any other nonzero mode also
        // takes 78.
        if (mode != 0 && on)
            k.genHF_Start_Impulse(mode - 1, mode == 1 ? kKeyingParameter[1] : kKeyingParameter[2]);
    });
}

// The main generator (0) or the second one (1); a frequency below 1 Hz is only recorded.
void CSourceCommands::SetHfFrequency(double f, int synthesizer)
{
    halvorsk::tagHGEN_W& hgen = m_app.m_pVirtualPribor->m_HGen;
    if (synthesizer == 0) {
        m_dHfGenFreq = f;
        hgen.m_dFreq = f;
    } else {
        m_dHfGenFreq2 = f;
        hgen.m_dAux3 = f;
    }
    // A commanded 0.5 Hz is thus kept in the member and the record, while the generator goes on
    // with its former frequency.
    if (f < 1.0)
        return;
    // The correction works on a copy, so the member and the record hold the frequency as asked
    // for.
    double fc = f;
    m_levels.CorrectHfGeneratorFrequency(fc);
    const unsigned long word = DdsWord(fc, m_app.m_pSetup->m_dClockFreq);
    const int keying = hgen.m_nAux9;
    Guarded(m_bHfGenBusy, [&](CKernelZemilHF& k) {
        // Only the main generator tuned with keying off ends running impulses; tuning the second
        // one leaves them running.
        if (synthesizer == 0 && keying == 0 && k.genHF_GetVariable()->m_bImpulse)
            k.genHF_Stop_Impulse();
        k.genHF_SetFreqency(word, synthesizer);
    });
}

// ---- LF generator ----

plat::LRESULT CSourceCommands::OnLfGeneratorMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Dispatches one LF generator command and returns 0 for every code. Ordinary levels go through
    // the ramp, while calibration and raw levels are set in one step.
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    const halvorsk::tagSetup& setup = *m_app.m_pSetup;
    switch (int(wParam)) {
    case CMD_REMOTE_U:
        // Taken over in remote mode too, as it is the value the next ramp starts from; nothing is
        // sent to the instrument.
        m_dLfGenLevel = LevelOfParam(lParam);
        if (!Remote())
            PostToWindow(WND_NGEN, UM_GEN_UPDATE, CMD_REMOTE_U, lParam);
        break;
    case CMD_REMOTE_CLEAR:
        RemoteClear(&m_dLfGenLevel);
        break;
    case CMD_ON:
        vp.m_LGen.m_bOn = 1;
        Guarded(m_bLfGenBusy, [](CKernelZemilHF& k) {
            k.genLF_Reset();
            k.genLF_Enable(1);
        });
        break;
    case CMD_OFF:
        LfOff(lParam);
        break;
    case CMD_SET_LEVEL_LF:
        // One command carries both a new level and the ramp's own steps; the value CMD_RAMP_STEP
        // is reserved for the step and is not read as a level.
        if (lParam == CMD_RAMP_STEP)
            StepLfRamp();
        else
            StartLfRamp(LevelOfParam(lParam));
        break;
    case CMD_APPLY_LEVEL:
        ApplyLfLevel();
        break;
    case CMD_SET_FREQ_LF:
        SetLfFrequency(lParam);
        break;
    case CMD_SET_FREQ_CALIBR:
        m_dLfGenFreq = FrequencyOfParam(lParam);
        // The instrument leaves the frequency of the last ordinary command: it is sent again.
        m_nLfFreqParam = -9;
        Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) {
            k.genLF_SetFreqency(DdsWord(m_dLfGenFreq, setup.m_dClockFreq));
        });
        break;
    case CMD_RAW_LEVEL_1:
        m_nLfRawLevel[0] = long(lParam);
        break;
    case CMD_RAW_LEVEL_2:
        m_nLfRawLevel[1] = long(lParam);
        Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) { k.genLF_SetLevelSignal(m_nLfRawLevel[0], m_nLfRawLevel[1]); });
        break;
    case CMD_SWITCH_OPTION:
        SwitchLfPowerOption(lParam);
        break;
    case CMD_SET_OUTPUT_RANGE:
        // Only recorded: the range takes effect when ApplyLfLevel next corrects a level with it.
        vp.m_LGen.m_nAux9 = int(lParam);
        break;
    case CMD_SET_LEVEL_CALIBR: {
        // Set at once, with neither ramp nor correction. Since m_dLfGenLevel takes the value, a
        // later ramp starts from it.
        const double v = CalibrLevelOfParam(lParam);
        m_dLfGenLevel = v;
        vp.m_LGen.m_dU = v;
        if (!Remote())
            ShowLevels(m_dDcLevel);
        const DacWords words = CGeneratorLevels::LevelToDacWords(v, setup.m_dLGenUMax);
        Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) { k.genLF_SetLevelSignal(words.fine, words.coarse); });
        break;
    }
    default:
        break;
    }
    return 0;
}

// The LF generator's ramp step: 2 V, on the low-voltage model 0.2 V with the AC/DC power
// option and 1 V without.
double CSourceCommands::LfStep() const
{
    if (!m_app.m_bPriborNew200)
        return 2.0;
    // The option is the one SwitchLfPowerOption records, so a change of it alters the step of
    // ramps started afterwards.
    return m_app.m_pVirtualPribor->m_LGen.m_nAux10 == 1 ? 0.2 : 1.0;
}

// The ramp starts from m_dLfGenLevel, so every place that writes that member also decides where
// the next ramp begins.
void CSourceCommands::StartLfRamp(double target)
{
    m_lfRamp.Start(m_dLfGenLevel, target, LfStep(), Remote(), !m_app.m_pSetup->m_bNewHF25);
}

void CSourceCommands::LfOff(plat::LPARAM lParam) { RampOff(LfOutput(), lParam); }

// Also the callback m_lfRamp was given for finishing an off.
void CSourceCommands::LfOffFinal() { FinalOff(LfOutput()); }

// The current ramp value, corrected, as the two level words. A value below 0.3 V takes its
// words from the table of measured pairs (at the end of a ramp that is the level asked for).
void CSourceCommands::ApplyLfLevel()
{
    const halvorsk::tagSetup& setup = *m_app.m_pSetup;
    halvorsk::tagLGEN_W& lgen = m_app.m_pVirtualPribor->m_LGen;
    // During a ramp this is the passing value, while the record gets the level held in
    // m_dLfGenLevel.
    const double ramp = m_lfRamp.m_dRamp;
    lgen.m_dU = m_dLfGenLevel;
    const int range = lgen.m_nAux9;
    double v = ramp;
    m_levels.CorrectLfGeneratorLevel(v, range, m_dLfGenFreq);
    // A ramp value of 0.25 takes the measured pairs with the uncorrected value; 0.3 and above
    // convert the corrected v. The correction runs in both cases because the window shows v.
    const DacWords words = ramp < 0.3 ? m_levels.LfSmallLevelWords(ramp, range, m_dLfGenFreq)
                                      : CGeneratorLevels::LevelToDacWords(v, setup.m_dLGenUMax);
    if (!Remote()) {
        ShowLevelWords(WND_NGEN, words, v);
        ShowLevels(m_dDcLevel);
    }
    Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) { k.genLF_SetLevelSignal(words.fine, words.coarse); });
}

// The same frequency is sent once; it counts as sent only when it went to the instrument.
void CSourceCommands::SetLfFrequency(plat::LPARAM lParam)
{
    const double f = FrequencyOfParam(lParam);
    m_dLfGenFreq = f;
    m_app.m_pVirtualPribor->m_LGen.m_dFreq = f;
    double fc = f;
    m_levels.CorrectLfGeneratorFrequency(fc);
    // The comparison is on the parameter as received, and it comes after the member and the record
    // are written, so a repeated command still refreshes both.
    if (lParam == m_nLfFreqParam)
        return;
    const unsigned long word = DdsWord(fc, m_app.m_pSetup->m_dClockFreq);
    Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) {
        k.genLF_SetFreqency(word);
        // Set inside the guarded calls: if they are dropped, the old parameter stays and the same
        // command is tried again next time. Setting it to -9 elsewhere forces a resend in the same
        // way.
        m_nLfFreqParam = int(lParam);
    });
}

void CSourceCommands::SwitchLfPowerOption(plat::LPARAM lParam)
{
    // On other models, or with any other value, neither the record nor the instrument changes.
    if (!m_app.m_bPriborNew200 || (lParam != CMD_ON && lParam != CMD_OFF))
        return;
    const int on = lParam == CMD_ON;
    m_app.m_pVirtualPribor->m_LGen.m_nAux10 = on;
    // The second argument is the inverse of the option: on sends (0, 0), off sends (0, 1).
    Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) { k.system_ControlHF_ACDCPower(0, on ? 0 : 1); });
}

// ---- the outputs of the LF generator's hardware ----

CSourceCommands::RampedOutput CSourceCommands::DcOutput()
{
    // Bundles references to the DC source's own state, so RampOff and FinalOff write straight into
    // these members and can serve both outputs. The final false leaves out the steps meant for the
    // LF generator alone.
    return {m_dcRamp, kDcRampTimer, m_frame.m_nDcRampTimer, WND_DCGEN, m_app.m_pVirtualPribor->m_OperTok.m_bOn,
            m_dDcLevel, &CSourceCommands::StartDcRamp, false};
}

// The LF generator's level is shown at its off, and its frequency is sent again after it.
CSourceCommands::RampedOutput CSourceCommands::LfOutput()
{
    return {m_lfRamp, kLfRampTimer, m_frame.m_nLfRampTimer, WND_NGEN, m_app.m_pVirtualPribor->m_LGen.m_bOn,
            m_dLfGenLevel, &CSourceCommands::StartLfRamp, true};
}

// Switching off ramps the level down to 0 first; in remote mode the ramp has run when it returns.
void CSourceCommands::RampOff(const RampedOutput& output, plat::LPARAM lParam)
{
    // CMD_OFF_FINAL skips the ramp and switches off at once.
    if (lParam == CMD_OFF_FINAL) {
        FinalOff(output);
        return;
    }
    output.on = 0;
    // Marked before the ramp starts, because in remote mode the ramp is already over when the next
    // call returns. FinalOff takes the mark away.
    output.ramp.m_bOffPending = 1;
    (this->*output.startRamp)(0.0);
    // Outside remote mode the ramp is still to run on its timer, so the final off is left to the
    // ramp's callback or to CMD_OFF_FINAL.
    if (Remote())
        FinalOff(output);
}

void CSourceCommands::FinalOff(const RampedOutput& output)
{
    output.on = 0;
    // Only ramps outside remote mode depend on the timer and the locked level input.
    if (!Remote())
        EndRampTimer(output.ramp, output.timer, output.timerId, output.window);
    // The next ramp of this output therefore starts from 0.
    output.level = 0.0;
    if (output.isLfGenerator && !Remote())
        ShowLevels(m_dDcLevel);
    // The DC source and the LF generator are one piece of hardware, so both go off through the
    // genLF calls and share one busy flag.
    Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) {
        k.genLF_Reset();
        k.genLF_Enable(0);
        if (output.isLfGenerator)
            m_nLfFreqParam = -9;
    });
    // Cleared last and even when the guard dropped the calls, so a later ramp is not taken for one
    // that ends in an off.
    output.ramp.m_bOffPending = 0;
}

// ---- DC source ----

plat::LRESULT CSourceCommands::OnDcSourceMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Dispatches one DC source command and returns 0 for every code, with the same split as the LF
    // generator: ordinary levels ramp, a calibration level is set at once.
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    const halvorsk::tagSetup& setup = *m_app.m_pSetup;
    switch (int(wParam)) {
    case CMD_REMOTE_U:
        // The level is taken over even with the link off or in remote mode; only the window's
        // message depends on both.
        m_dDcLevel = LevelOfParam(lParam);
        if (!Remote() && m_frame.m_bLinkOn)
            PostToWindow(WND_DCGEN, UM_DCSOURCE_UPDATE, CMD_REMOTE_U, lParam);
        break;
    case CMD_REMOTE_CLEAR:
        RemoteClear(&m_dDcLevel);
        break;
    case CMD_ON:
        DcOn();
        break;
    case CMD_OFF:
        DcOff(lParam);
        break;
    case CMD_SET_LEVEL_DC:
        if (lParam == CMD_RAMP_STEP)
            StepDcRamp();
        else
            StartDcRamp(LevelOfParam(lParam));
        break;
    case CMD_APPLY_LEVEL:
        ApplyDcLevel();
        break;
    case CMD_SET_LEVEL_CALIBR: {
        // The value bypasses the ramp and the correction; it goes to the member, the record and
        // the display unchanged, and to the DAC by the full scale alone.
        const double v = CalibrLevelOfParam(lParam);
        m_dDcLevel = v;
        vp.m_OperTok.m_dU = v;
        if (!Remote())
            ShowLevels(v);
        const DacWords words = CGeneratorLevels::LevelToDacWords(v, setup.m_dOperTokUMax);
        Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) { k.genLF_SetLevelSignal(words.fine, words.coarse); });
        break;
    }
    default:
        break;
    }
    return 0;
}

void CSourceCommands::DcOn()
{
    const bool lowVoltage = m_app.m_bPriborNew200 != 0;
    // The order matters: the reset would undo what follows it, so the generator is enabled and set
    // to zero frequency afterwards, which turns its output into a DC level.
    Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) {
        k.genLF_Reset();
        k.genLF_Enable(1);
        k.genLF_SetZeroFreq(0);
        // Only the low-voltage model has its AC/DC power switched for the DC source.
        if (lowVoltage)
            k.system_ControlHF_ACDCPower(1, 1);
    });
    m_app.m_pVirtualPribor->m_OperTok.m_bOn = 1;
}

void CSourceCommands::StartDcRamp(double target)
{
    // The start is m_dDcLevel, which a remote value, a calibration level or the final off may have
    // changed since the last ramp.
    m_dcRamp.Start(m_dDcLevel, target, kDcStep, Remote(), !m_app.m_pSetup->m_bNewHF25);
}

void CSourceCommands::DcOff(plat::LPARAM lParam) { RampOff(DcOutput(), lParam); }

void CSourceCommands::DcOffFinal() { FinalOff(DcOutput()); }

// Called for the ramp's passing values and for CMD_APPLY_LEVEL. The record gets the level held in
// m_dDcLevel, the DAC the ramp's value after correction.
void CSourceCommands::ApplyDcLevel()
{
    const halvorsk::tagSetup& setup = *m_app.m_pSetup;
    double v = m_dcRamp.m_dRamp;
    m_app.m_pVirtualPribor->m_OperTok.m_dU = m_dDcLevel;
    // Shown before the correction, so the display follows the nominal voltage of the ramp and not
    // the value adjusted for the DAC.
    if (!Remote())
        ShowLevels(v);
    m_levels.CorrectDcSourceLevel(v);
    const DacWords words = CGeneratorLevels::LevelToDacWords(v, setup.m_dOperTokUMax);
    Guarded(m_bLfGenBusy, [&](CKernelZemilHF& k) { k.genLF_SetLevelSignal(words.fine, words.coarse); });
}
