// The instrument link's life: the kernel and the link object the host owns, the link opened on
// the port the registry names (USB only with exactly one instrument attached), the probe of the
// instrument and its passport read, the switch-off of every part, and the link object replaced
// or taken away.
#pragma once

#include "commands/DevicePassport.h"
#include "include/InstrumentKernel.h"
#include "platform/window.h"

#include <functional>
#include <memory>
#include <string>

class CDevicePrograms;
class CHollcarnAppBase;
class CInstrumentWindows;
class CMainFrameBase;
class CZHFLink;
class QWidget;

// The frame's timers of the ramps and the stop-watch, which a switch-off stops.
inline constexpr unsigned TIMER_DC_RAMP = 102, TIMER_LF_RAMP = 103, TIMER_STOPWATCH = 104;

class CInstrumentLink : public CInstrumentKernel {
public:
    // What the frame does for the link: show the link switch as the state now is, follow a link
    // opened anew (the averaged readings forgotten, the model's limits applied), and parent the
    // boxes of the alarms.
    struct Hooks {
        std::function<void()> showLinkState;
        std::function<void()> reopened;
        QWidget* boxParent;
    };

    // What the link's life touches: the frame's link state and timers (`frame`, `timers`), the
    // records the passport fills (`app`), and the windows and programs told of a switch-off.
    CInstrumentLink(CMainFrameBase& frame, CHollcarnAppBase& app, plat::Window& timers,
                    CInstrumentWindows& windows, CDevicePrograms& programs, Hooks hooks);
    ~CInstrumentLink() override;

    CKernelZemilHF* Kernel() const override { return m_pKernel.get(); }
    const CZHFLink* Link() const { return m_pLink.get(); }

    // A new link object on the port the registry names, started. 1 when the instrument answered.
    int OpenInstrumentLink();
    // Opens m_pLink (made by the caller) on the port, gives it to the kernel and probes the
    // instrument; the passport is read when it answered. Without an open link the link object
    // goes. 1 when the instrument answered.
    int StartLink(bool mayOpen, const std::string& portName, uint32_t deviceIndex);
    // Takes the link from the kernel, closes and deletes it.
    void DropLinkObject();
    // The link switch and the port (kept for the next start) as the settings give them, and a
    // new link object.
    void ApplyLinkSettings(int linkOn, const std::string& portName, uint32_t deviceIndex);
    // The link object replaced: every meter stopped, and the new link opened while the link is
    // on. When the link is being switched off, the instrument's parts go off through it first.
    void RestartLink(bool switchPartsOff, const std::string& portName, uint32_t deviceIndex);
    // Every generator, meter scan and timed process off; the windows and the programs hear of it.
    int SwitchAllOff();
    void TellEveryoneLinkIsOff();
    // The link switch: off with every part, or a new link on the registry's port.
    void OnToggleLink();
    // The link's alarm (lParam a link loss) or the instrument's (wParam 1 overheat, 2 and 3 the
    // generators' errors): the link goes off and the user is told.
    plat::LRESULT OnInstrumentAlarm(plat::WPARAM wParam, plat::LPARAM lParam);
    // The host goes: the kernel without its link, the link closed, both deleted.
    void Close();

    std::unique_ptr<CKernelZemilHF> m_pKernel;
    std::unique_ptr<CZHFLink> m_pLink;
    CDevicePassport m_passport;
    int m_nAlarmRetry = 0;

private:
    CMainFrameBase& m_frame;
    plat::Window& m_timers;
    CInstrumentWindows& m_windows;
    CDevicePrograms& m_programs;
    Hooks m_hooks;
};
