// Opening, probing, switching off and replacing the instrument link.
#include "InstrumentLink.h"

#include "common/link/LinkSettings.h"
#include "common/link/ZHFLink.h"
#include "include/DevicePrograms.h"
#include "include/HollcarnAppBase.h"
#include "include/InstrumentWindows.h"
#include "include/MainFrameBase.h"
#include "StringHelpers.h"
#include "ZemilMessages.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "platform/window.h"

#include <cstdlib>

namespace {

// Keeps the kernel, the link object and the frame's m_bLinkOn in step. Opening goes from the port
// name through StartLink, which attaches the link to the kernel, probes the instrument and only
// then marks the link on. Going off runs the other way: the parts are switched off while the link
// still carries commands, then the kernel loses its pointer and the link is closed and deleted. On
// these paths kernel calls are made under Lock(), while hooks, broadcasts and message boxes run
// after it is released.
constexpr unsigned IDS_LINK_ERROR = 23260;

// The port number of a COM name: its digits once the letters C, O and M are taken out.
int ComPortNumber(const std::string& name)
{
    // "COM12" leaves "12" and gives 12; a rest that does not begin with a number gives 0.
    std::string rest;
    for (char c : name)
        if (c != 'C' && c != 'O' && c != 'M')
            rest += c;
    return std::atoi(rest.c_str());
}

}  // namespace

// The passport's reader uses m_frame, which is initialised after m_passport, so it may run only
// once construction is over.
CInstrumentLink::CInstrumentLink(CMainFrameBase& frame, CHollcarnAppBase& app, plat::Window& timers,
                                 CInstrumentWindows& windows, CDevicePrograms& programs, Hooks hooks)
    : m_pKernel(std::make_unique<CKernelZemilHF>()),
      m_passport(app, [this](int page, int byteCount, uint8_t* buffer) {
          // The reader takes the lock itself, which is why StartLink releases its own before it
          // asks for the passport.
          std::lock_guard lock(Lock());
          return CDevicePassport::FlashRead(m_pKernel.get(), m_frame.m_bLinkOn != 0, page, byteCount, buffer);
      }),
      m_frame(frame),
      m_timers(timers),
      m_windows(windows),
      m_programs(programs),
      m_hooks(std::move(hooks))
{
    m_pKernel->SetLinkDLL(nullptr);
}

CInstrumentLink::~CInstrumentLink() { Close(); }

void CInstrumentLink::Close()
{
    // The kernel holds a plain pointer to the link, so it is detached and deleted before the link
    // goes. The null checks let the destructor call Close again after an explicit one.
    if (m_pKernel)
        m_pKernel->SetLinkDLL(nullptr);
    m_pKernel.reset();
    if (m_pLink)
        m_pLink->CloseLink();
    m_pLink.reset();
}

void CInstrumentLink::TellEveryoneLinkIsOff()
{
    // The programs are told m_bLinkOn as it stands at the call, so the moment of the call decides
    // what they hear.
    m_windows.BroadcastInstrumentRefresh(CMD_OFF_BY_HOST, 99);
    m_programs.NotifyDevicePrograms();
}

int CInstrumentLink::OpenInstrumentLink()
{
    // The assignment deletes any earlier link object, so the caller must have detached that one
    // from the kernel first, as OnToggleLink does.
    m_pLink = std::make_unique<CZHFLink>();
    bool mayOpen = true;
    uint32_t usbIndex = uint32_t(-1);
    std::string portName = CLinkSettings::PortName();
    if (portName != CLinkSettings::kUsbPortName) {
        m_frame.m_nComPort = ComPortNumber(portName);
    } else {
        uint32_t count = 0;
        m_pLink->GetDeviceNum(&count, &usbIndex);
        m_frame.m_nComPort = -1;
        // With no instrument or with two, StartLink gets false, drops the new link object and
        // returns 0.
        mayOpen = count == 1;
    }
    return StartLink(mayOpen, portName, usbIndex);
}

int CInstrumentLink::StartLink(bool mayOpen, const std::string& portName, uint32_t deviceIndex)
{
    int result = 0;
    std::unique_lock lock(Lock());
    if (mayOpen && m_pLink->OpenLink(plat::HKEY_CURRENT_USER, CLinkSettings::kLinkKey, 0, nullptr, portName.c_str(), deviceIndex)) {
        m_pKernel->SetLinkDLL(m_pLink.get());
        m_pKernel->systemLinkOnOff(1);
        // Set to 0 for the length of the probe and back to 1 after it, whichever way the probe
        // ends.
        m_pLink->SetShowMessage(0);
        long zero = 0;
        if (m_pKernel->set_LF_Metr_RegisterCotrol(nullptr, nullptr, nullptr, &zero)) {
            m_frame.m_bLinkOn = 1;
            m_pKernel->Set_All_metr_On_Off(1);
            result = 1;
        } else {
            // The port is open but nothing answered: the link object stays attached to the kernel
            // although the flag is 0. OnToggleLink allows for this state.
            m_frame.m_bLinkOn = 0;
        }
        m_frame.m_bTitleDirty = 1;
        m_pLink->SetShowMessage(1);
    } else {
        // The kernel must let go of the pointer before the link object is deleted.
        m_pKernel->systemLinkOnOff(0);
        m_pKernel->SetLinkDLL(nullptr);
        m_pLink.reset();
        m_frame.m_bLinkOn = 0;
    }
    lock.unlock();
    if (result) {
        m_passport.ReadDevicePassport(true);
        m_frame.m_nInstrumentNumber = m_passport.m_nInstrumentNumber;
    }
    m_hooks.showLinkState();
    return result;
}

int CInstrumentLink::SwitchAllOff()
{
    // Told before the lock is taken, so no send to a window or a program runs while it is held.
    TellEveryoneLinkIsOff();
    {
        std::lock_guard lock(Lock());
        // The first reset doubles as a test: when it fails, the remaining commands are skipped,
        // but the timers below are stopped all the same.
        if (m_pKernel->genHF_Reset()) {
            m_pKernel->genHF_Set2Gen(0);
            m_pKernel->genHF_Enable(0);
            m_pKernel->genLF_Reset();
            m_pKernel->genLF_Enable(0);
            m_pKernel->system_ControlFilterLF(1);
            for (int part = 0; part < 4; ++part)
                m_pKernel->set_LF_Metr_ScanOnOff(part, 0);
            for (int part = 0; part < 4; ++part)
                m_pKernel->set_HF_Metr_ScanOnOff(part, 0);
            m_pKernel->selvm__ScanOnOff(0, 0);
            m_pKernel->selvm_SetAnadigmControl(0);
        }
    }
    for (unsigned id : {TIMER_DC_RAMP, TIMER_LF_RAMP, TIMER_STOPWATCH})
        m_timers.KillTimer(id);
    m_frame.m_nDcRampTimer = m_frame.m_nLfRampTimer = m_frame.m_nStopwatchTimer = 0;
    return 0;
}

void CInstrumentLink::DropLinkObject()
{
    std::lock_guard lock(Lock());
    // The kernel is switched off while it still has its link; only then is the link detached,
    // closed and deleted, all under one lock.
    m_pKernel->systemLinkOnOff(0);
    m_pKernel->SetLinkDLL(nullptr);
    if (m_pLink)
        m_pLink->CloseLink();
    m_pLink.reset();
}

void CInstrumentLink::ApplyLinkSettings(int linkOn, const std::string& portName, uint32_t deviceIndex)
{
    // Taken before the flag is overwritten: 1 to 0 gives true, while 0 to 1 and 1 to 1 give false.
    const bool turnedOff = m_frame.m_bLinkOn && m_frame.m_bLinkOn != linkOn;
    m_frame.m_bLinkOn = linkOn;
    m_frame.m_nComPort = portName == CLinkSettings::kUsbPortName ? -1 : int(tessaprim::LAtStr(portName));
    CLinkSettings::SetPortName(portName);
    RestartLink(turnedOff, portName, deviceIndex);
}

void CInstrumentLink::RestartLink(bool switchPartsOff, const std::string& portName, uint32_t deviceIndex)
{
    if (switchPartsOff) {
        // SwitchAllOff speaks to the instrument only while the link counts as on.
        m_frame.m_bLinkOn = 1;
        SwitchAllOff();
        m_frame.m_bLinkOn = 0;
    }
    {
        std::lock_guard lock(Lock());
        // The meters are stopped through the old link, so this must come before DropLinkObject.
        m_pKernel->Set_All_metr_On_Off(0);
    }
    DropLinkObject();
    // The flag now holds the wanted state: 0 ends here with no link object, anything else opens a
    // new one. StartLink sets the flag back to 0 if the port does not open or the instrument does
    // not answer.
    if (!m_frame.m_bLinkOn)
        return;
    m_pLink = std::make_unique<CZHFLink>();
    StartLink(true, portName, deviceIndex);
}

void CInstrumentLink::OnToggleLink()
{
    if (m_frame.m_bLinkOn == 1) {
        SwitchAllOff();
        DropLinkObject();
        m_frame.m_bLinkOn = 0;
        m_frame.m_bTitleDirty = 1;
        m_nAlarmRetry = 0;
        // A plug-in's library may be the current resource module while it runs, so the host's own
        // is selected for what the hook shows.
        plat::ResourceModuleGuard own("hollcarn");
        m_hooks.showLinkState();
        return;
    }
    // Clears away a link whose port opened but whose instrument did not answer.
    if (m_pLink)
        DropLinkObject();
    if (!OpenInstrumentLink())
        plat::AfxMessageBox(IDS_LINK_ERROR, plat::MB_TOPMOST | plat::MB_SETFOREGROUND | plat::MB_SYSTEMMODAL);
    // Called whether or not the link opened.
    m_hooks.reopened();
}

plat::LRESULT CInstrumentLink::OnInstrumentAlarm(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Only the low 16 bits count as a link loss: 0x10000 falls through to the instrument's alarms.
    if (lParam & 0xFFFF) {
        TellEveryoneLinkIsOff();
        if (m_frame.m_bLinkOn)
            OnToggleLink();
        m_frame.m_bLinkOn = 0;
        m_frame.m_bTitleDirty = 1;
        {
            plat::ResourceModuleGuard own("hollcarn");
            m_hooks.showLinkState();
            // Repeated because the flag is now 0: the broadcast inside SwitchAllOff went out while
            // it was still 1. It also precedes the box, which waits for the user.
            TellEveryoneLinkIsOff();
            plat::AfxMessageBox(IDS_LINK_ERROR, plat::MB_TOPMOST | plat::MB_SETFOREGROUND | plat::MB_SYSTEMMODAL);
        }
        return 0;
    }
    static const char* const texts[] = {"Перегрев по температуре \n", "Ошибка на НЧ-генераторе \n",
                                        "Ошибка на BЧ-генераторе \n"};
    // Keeps the index wParam - 1 within the three texts; any other number changes nothing.
    if (wParam < 1 || wParam > 3)
        return 1;
    if (m_frame.m_bLinkOn)
        OnToggleLink();
    m_frame.m_bLinkOn = 0;
    m_frame.m_bTitleDirty = 1;
    m_hooks.showLinkState();
    TellEveryoneLinkIsOff();
    plat::MessageBox(m_hooks.boxParent, texts[wParam - 1], "", plat::MB_OK);
    return 1;
}
