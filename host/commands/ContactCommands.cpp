// The relay, binary-input and stop-watch handlers.
#include "ContactCommands.h"

#include "CommandValue.h"
#include "include/HollcarnAppBase.h"
#include "include/InstrumentCommands.h"
#include "InstrumentWnd.h"
#include "include/DevicePrograms.h"
#include "include/InstrumentKernel.h"
#include "include/InstrumentWindows.h"
#include "include/MainFrameBase.h"
#include "ZemilMessages.h"
#include "DigInOut.h"
#include "MSec.h"
#include "SourceCommands.h"
#include "platform/clock.h"

#include <cmath>
#include <cstring>
#include <mutex>

using halvorsk::tagMSEC_W;

namespace {

// The frame's 1 ms poll of the stop-watch.
constexpr unsigned kStopwatchTimer = 104;
constexpr unsigned kStopwatchPeriodMs = 1;

// The start modes ArmStartCondition switches on, taken from m_nAux3. Another value sets the stop
// bit but starts no process.
enum StartMode { startByInput = 0, startByRelay = 1, startByHfGenerator = 2 };

}  // namespace

// Only references are stored, so the objects passed in must outlive this one.
CContactCommands::CContactCommands(CHollcarnAppBase& app, CMainFrameBase& frame, CInstrumentKernel& kernel,
                                   CInstrumentWindows& windows, CDevicePrograms& programs, plat::Window& timers,
                                   CSourceCommands& sources)
    : m_app(app),
      m_frame(frame),
      m_kernel(kernel),
      m_windows(windows),
      m_programs(programs),
      m_timers(timers),
      m_sources(sources)
{
}

bool CContactCommands::Remote() const { return m_frame.m_bRemoteMode != 0; }

bool CContactCommands::IsOpen(int window) const { return m_windows.IsInstrumentWindowOpen(window); }

// A message for a closed window is dropped silently, so callers need not test IsOpen first.
void CContactCommands::SendToWindow(int window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (IsOpen(window))
        m_windows.InstrumentWindow(window)->SendMessage(message, wParam, lParam);
}

// ---- relays and binary inputs ----

plat::LRESULT CContactCommands::OnRelayMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    halvorsk::tagDIGINOUT_W& io = m_app.m_pVirtualPribor->m_DigInOut;
    switch (int(wParam)) {
    case CMD_OUTPUT_ON:
    case CMD_OUTPUT_OFF:
        // Returns directly, so unlike the cases that break, a relay switch does not reach the
        // NotifyDevicePrograms call below.
        SwitchRelay(wParam == CMD_OUTPUT_ON, lParam);
        return 0;
    case CMD_ON:
    case CMD_OFF:
        io.m_bScan = wParam == CMD_ON;
        // The record takes the new scan state in any case; the kernel is told only in local mode
        // with the link on.
        if (!Remote() && m_frame.m_bLinkOn) {
            std::lock_guard lock(m_kernel.Lock());
            m_kernel.Kernel()->set_InContact_ScanOnOff(wParam == CMD_ON);
        }
        break;
    // No work of its own: the break leads to the notification after the switch.
    case CMD_RELAY_NOTIFY:
        break;
    case CMD_READ_INPUTS: {
        const uint32_t bits = InputBits();
        m_nInputBits = int(bits);
        io.m_nInputs = int(bits);
        // The record already holds the bits here; only the open window's copy and its redraw
        // message depend on local mode and the link.
        if (!Remote() && m_frame.m_bLinkOn && IsOpen(WND_DIGINOUT)) {
            m_windows.WindowOf<dolvarest::CDigInOut>(WND_DIGINOUT)->m_dwInputs = bits;
            SendToWindow(WND_DIGINOUT, UM_DIGIO_UPDATE, CMD_NEW_INPUTS, 0);
        }
        break;
    }
    case CMD_POLL:
        PollInputs(lParam);
        break;
    default:
        return 0;
    }
    m_programs.NotifyDevicePrograms();
    return 0;
}

// Relay 0 is kept in m_nAux3, any other number in m_nAux4. Record and windows are updated before
// the link is tested, so they follow the request even when no relay is driven.
void CContactCommands::SwitchRelay(bool on, plat::LPARAM relay)
{
    halvorsk::tagDIGINOUT_W& io = m_app.m_pVirtualPribor->m_DigInOut;
    (relay == 0 ? io.m_nAux3 : io.m_nAux4) = on ? 1 : 0;
    const plat::WPARAM code = on ? CMD_OUTPUT_ON : CMD_OUTPUT_OFF;
    SendToWindow(WND_DIGINOUT, UM_DIGIO_UPDATE, code, relay);
    SendToWindow(WND_MSEC, UM_STOPWATCH_UPDATE, code, relay);
    if (!m_frame.m_bLinkOn)
        return;
    // Taken after the windows were messaged, so this call does not hold the kernel while their
    // handlers run.
    std::lock_guard lock(m_kernel.Lock());
    m_kernel.Kernel()->system_SetRele(long(relay), on ? 1 : 0);
}

// The inputs as the kernel last read them (its scanning, or the control window's read).
uint32_t CContactCommands::InputBits()
{
    std::lock_guard lock(m_kernel.Lock());
    return m_kernel.Kernel()->Get_Vars_InputContact()->m_dwInputs;
}

// The polling window is named by its handle and must be one of this process's windows: the
// number never reaches memory as an address.
void CContactCommands::PollInputs(plat::LPARAM window)
{
    // InputBits gives the kernel lock back before it returns, so the message below is sent without
    // it.
    const uint32_t bits = InputBits();
    m_nInputBits = int(bits);
    halvorsk::tagDIGINOUT_W& io = m_app.m_pVirtualPribor->m_DigInOut;
    io.m_nInputsOnRequest = int(bits);
    const plat::HWND hwnd = HandleOfParam(window);
    // Both copies of the bits are stored before this test, so they are refreshed even when no
    // window is answered.
    if (Remote() || !m_frame.m_bLinkOn || !hwnd)
        return;
    if (plat::Window::FromHandle(hwnd))
        plat::SendMessage(hwnd, UM_DIGIO_UPDATE, CMD_NEW_INPUTS, plat::LPARAM(bits));
}

// ---- stop-watch ----

plat::LRESULT CContactCommands::OnStopwatchMessage(plat::WPARAM wParam, plat::LPARAM lParam)
{
    (void)lParam;
    tagMSEC_W& msec = m_app.m_pVirtualPribor->m_MSec;
    bool notify = true;
    switch (int(wParam)) {
    case CMD_ON:
        StartStopwatch();
        // The owner is not looked up here but by the next PollStopwatch, through OwnerGone, and
        // only for a start in remote mode.
        m_bOwnerToFind = Remote();
        m_hOwner = 0;
        break;
    case CMD_OFF:
        // Dropping the pending search and the handle keeps OwnerGone from reporting an owner after
        // the stop.
        m_bOwnerToFind = false;
        m_hOwner = 0;
        m_timers.KillTimer(kStopwatchTimer);
        m_frame.m_nStopwatchTimer = 0;
        msec.m_nAux1 = 0;
        msec.m_nAux12 = 0;
        msec.m_nAux18 = 0;
        if (m_frame.m_bLinkOn) {
            std::lock_guard lock(m_kernel.Lock());
            m_kernel.Kernel()->contact_GetTimeProcess();
        }
        break;
    case CMD_POLL_STOP:
        // The three poll commands let their result decide whether the device programs are
        // notified; on and off notify in any case.
        notify = PollStop();
        break;
    case CMD_POLL:
        notify = PollStart();
        break;
    case CMD_POLL_START_STOP:
        notify = PollStartStop();
        break;
    default:
        return 0;
    }
    if (notify)
        m_programs.NotifyDevicePrograms();
    return 0;
}

// The owner is checked before the kernel is polled. When it is gone, the full CMD_OFF path runs,
// so the timer, the record and the programs are dealt with as for an ordinary stop.
void CContactCommands::PollStopwatch()
{
    if (OwnerGone()) {
        OnStopwatchMessage(CMD_OFF, 0);
        return;
    }
    if (PollStartStop())
        m_programs.NotifyDevicePrograms();
}

// Looks the owner up once after a remote start, then tests its window at most once a second,
// although the poll comes far more often. When no owner was found the answer stays false and the
// stop-watch runs on.
bool CContactCommands::OwnerGone()
{
    constexpr uint32_t kLookEveryMs = 1000;
    if (m_bOwnerToFind) {
        m_bOwnerToFind = false;
        m_hOwner = m_programs.FindDeviceProgramWindow();
        m_nOwnerLooked = plat::GetTickCount();
    }
    if (!m_hOwner || plat::GetTickCount() - m_nOwnerLooked < kLookEveryMs)
        return false;
    m_nOwnerLooked = plat::GetTickCount();
    return !plat::IsWindow(m_hOwner);
}

// Marks the record as running, with the started flag and the time cleared. Without a link it ends
// there: no settings are copied, nothing is armed and no timer is set.
void CContactCommands::StartStopwatch()
{
    tagMSEC_W& msec = m_app.m_pVirtualPribor->m_MSec;
    msec.m_nAux1 = 1;
    msec.m_nAux12 = 0;
    msec.m_nAux18 = 0;
    if (!m_frame.m_bLinkOn)
        return;
    // The settings of the request: start mode, inputs and their kinds, frequencies and level.
    const tagMSEC_W& request = *m_app.m_pMSecW;
    // Copies the bytes from m_nAux2 up to, but not including, m_nAux12, so the started flag
    // cleared above is not overwritten. This relies on the member order of tagMSEC_W: a field
    // inserted between the two is copied as well.
    constexpr size_t first = offsetof(tagMSEC_W, m_nAux2);
    constexpr size_t end = offsetof(tagMSEC_W, m_nAux12);
    std::memcpy(reinterpret_cast<char*>(&msec) + first, reinterpret_cast<const char*>(&request) + first, end - first);
    // Must follow the copy, since it reads its settings from the record, and comes before the
    // timer, so that polling begins with the condition armed.
    ArmStartCondition();
    m_frame.m_nStopwatchTimer = unsigned(m_timers.SetTimer(kStopwatchTimer, kStopwatchPeriodMs));
}

void CContactCommands::ArmStartCondition()
{
    const tagMSEC_W& msec = m_app.m_pVirtualPribor->m_MSec;
    const int mode = msec.m_nAux3;
    // A unique_lock, because the generator mode has to release the kernel and take it again
    // halfway.
    std::unique_lock lock(m_kernel.Lock());
    CKernelZemilHF& k = *m_kernel.Kernel();
    k.contact_ResetMasks();
    // The stop condition is set in all modes, before a process is started.
    k.contact_setStopBit(msec.m_nAux6, msec.m_nAux11);
    switch (mode) {
    case startByInput:
        k.contact_setStartBit(msec.m_nAux7, msec.m_nAux10);
        k.contact_StartProcess_R1();
        break;
    case startByRelay:
        k.contact_setReleBit(msec.m_nAux7, msec.m_nAux10);
        // The relay start has its own process call; the input and generator modes both use
        // contact_StartProcess_R1.
        k.contact_StartProcess_R2();
        k.system_GetBackControl();
        break;
    case startByHfGenerator:
        k.contact_setStartBit(msec.m_nAux7, msec.m_nAux10);
        // The generator's own handler takes the kernel itself.
        lock.unlock();
        // The start bit is set already, but the process is started only after the generator has
        // been prepared.
        PrepareHfGenerator();
        lock.lock();
        k.contact_StartProcess_R1();
        break;
    default:
        break;
    }
}

// The HF generator is switched on as the start event; what already stands as asked is not
// sent again. Frequencies and levels go to it rounded as its window sends them.
void CContactCommands::PrepareHfGenerator()
{
    const tagMSEC_W& msec = m_app.m_pVirtualPribor->m_MSec;
    const halvorsk::tagHGEN_W& hgen = m_app.m_pVirtualPribor->m_HGen;
    CSourceCommands& hf = m_sources;
    bool switched = false;
    // hgen refers to the live record, so the later test of m_nAux4 sees whatever this call
    // changed.
    if (hgen.m_nAux4 == 0) {
        hf.HfOn(0);
        switched = true;
    }
    const double F = msec.m_dAux3;
    // A frequency of zero or less means none is asked for. With 1000 standing, a request for
    // 1000.5 is not sent and one for 1002 is, unless the generator was just switched on; then it
    // is sent regardless.
    if (F > 0 && (switched || std::fabs(hgen.m_dFreq - F) > 0.9))
        hf.SetHfFrequency(FrequencyOfParam(FrequencyParam(F)), 0);
    const double F2 = msec.m_dAux4;
    if (F2 > 0) {
        bool secondSwitched = false;
        // Tested again because the generator may still be marked off after the first call.
        if (hgen.m_nAux4 == 0) {
            hf.HfOn(PART_FREQ_U);
            secondSwitched = true;
        }
        if (switched || secondSwitched || std::fabs(hgen.m_dAux3 - F2) > 0.9)
            hf.SetHfFrequency(FrequencyOfParam(FrequencyParam(F2)), 1);
    }
    const double level = msec.m_dAux5;
    // Unlike the frequencies, the level has no test for being positive, so a request for 0 is sent
    // too when it differs.
    if (switched || std::fabs(hgen.m_dU - level) > 0.0009)
        hf.SetHfLevel(LevelOfParam(LevelParam(level)));
}

// The time of a stopped process, in the record and in the open window.
void CContactCommands::TakeStopTime()
{
    tagMSEC_W& msec = m_app.m_pVirtualPribor->m_MSec;
    {
        // The time is requested and read under one lock, so no other holder of the kernel can come
        // between the two. The block ends before the window is touched.
        std::lock_guard lock(m_kernel.Lock());
        m_kernel.Kernel()->contact_GetTimeProcess();
        msec.m_nAux18 = int(m_kernel.Kernel()->Get_Vars_InputContact()->m_dwTime);
    }
    if (!Remote() && IsOpen(WND_MSEC))
        m_windows.WindowOf<corvinel::CMSec>(WND_MSEC)->m_nTimeCount = msec.m_nAux18;
}

// Setting m_nAux12 to 1 turns PollStartStop from waiting for the start to waiting for the stop.
void CContactCommands::MarkStarted()
{
    tagMSEC_W& msec = m_app.m_pVirtualPribor->m_MSec;
    msec.m_nAux18 = 0;
    msec.m_nAux12 = 1;
    if (!Remote() && IsOpen(WND_MSEC))
        m_windows.WindowOf<corvinel::CMSec>(WND_MSEC)->m_bStarted = 1;
}

bool CContactCommands::PollStop()
{
    // A call that arrives while another is still under way reports true at once and leaves the
    // kernel alone.
    if (m_bPollingStop)
        return true;
    m_bPollingStop = 1;
    // With the link off the poll reports true, so the programs are notified although nothing was
    // measured.
    bool happened = !m_frame.m_bLinkOn;
    if (m_frame.m_bLinkOn) {
        bool stopped;
        {
            std::lock_guard lock(m_kernel.Lock());
            stopped = m_kernel.Kernel()->contact_IzStopProcess() != 0;
        }
        if (stopped) {
            TakeStopTime();
            happened = true;
        }
    }
    m_bPollingStop = 0;
    return happened;
}

bool CContactCommands::PollStart()
{
    if (m_bPollingStart)
        return true;
    m_bPollingStart = 1;
    bool happened = !m_frame.m_bLinkOn;
    if (m_frame.m_bLinkOn) {
        bool started;
        {
            std::lock_guard lock(m_kernel.Lock());
            started = m_kernel.Kernel()->contact_IzStartProcess() != 0;
        }
        // A start counts once: after MarkStarted the flag is 1, and further polls report false
        // until it is cleared.
        if (started && m_app.m_pVirtualPribor->m_MSec.m_nAux12 == 0) {
            MarkStarted();
            happened = true;
        }
    }
    m_bPollingStart = 0;
    return happened;
}

// Handles one event per call, first the start and in a later call the stop, with m_nAux12 telling
// which is awaited.
bool CContactCommands::PollStartStop()
{
    // The guard is shared with PollStart, so neither runs inside the other; PollStop has its own.
    if (m_bPollingStart)
        return true;
    m_bPollingStart = 1;
    bool happened = !m_frame.m_bLinkOn;
    if (m_frame.m_bLinkOn) {
        // Read once before the kernel is asked, so a start noticed in this call is not also taken
        // for a stop.
        const bool started = m_app.m_pVirtualPribor->m_MSec.m_nAux12 == 1;
        bool event;
        {
            std::lock_guard lock(m_kernel.Lock());
            event = started ? m_kernel.Kernel()->contact_IzStopProcess() != 0
                            : m_kernel.Kernel()->contact_IzStartProcess() != 0;
        }
        if (event && started) {
            TakeStopTime();
            // The measurement is complete, so the periodic poll ends here. PollStop also takes the
            // time but leaves the timer running.
            m_timers.KillTimer(kStopwatchTimer);
            m_frame.m_nStopwatchTimer = 0;
        } else if (event) {
            MarkStarted();
        }
        happened = event;
    }
    m_bPollingStart = 0;
    return happened;
}
