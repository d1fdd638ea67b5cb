// The frame's eight instrument windows and its dangerous-voltage window. The window objects
// are constructed with the frame; their windows are made when the user opens them.
#pragma once

#include "include/InstrumentWindows.h"
#include "SharedField.h"
#include "platform/window.h"

#include <functional>

class CAttention;
class CDevicePrograms;
class CHollcarnAppBase;
class QWidget;
namespace abelvorn { class CDCGen; }
namespace corvinel { class CMSec; }
namespace dolvarest { class CDigInOut; }
namespace embrathil { class CFACGen; }
namespace glassvorn { class CSelectV; }
namespace instr { struct HostHandOver; }
namespace irsellane { class CMultimetr; }
namespace jovastrel { class CMultimetrN; }
namespace ostravane { class CNGen; }

class CInstrumentWindowSet : public CInstrumentWindows {
public:
    // What a window's opening takes from the host: the values it opens with, and the frame's
    // menu shown anew after a toggle.
    struct Hooks {
        std::function<instr::HostHandOver()> handOver;
        std::function<void()> menuChanged;
    };

    // The windows work over the records of `app` and talk to `frame` (the warning window is a
    // child of `frameWidget`); none opens while a device program runs.
    CInstrumentWindowSet(CHollcarnAppBase& app, plat::Window& frame, QWidget* frameWidget, CDevicePrograms& programs,
                         Hooks hooks);
    ~CInstrumentWindowSet() override;
    CInstrumentWindowSet(const CInstrumentWindowSet&) = delete;
    CInstrumentWindowSet& operator=(const CInstrumentWindowSet&) = delete;

    void ConstructInstrumentWindows();
    void DeleteInstrumentWindows();

    instr::CInstrumentWnd* InstrumentWindow(int index) const override;
    bool IsInstrumentWindowOpen(int index) const override;
    void ToggleInstrumentWindow(int index) override;
    void CloseInstrumentWindowsForPlugin() override;
    plat::BOOL IsAnyInstrumentWindowOpen() override;
    plat::LRESULT BroadcastInstrumentRefresh(int code, int skip) override;
    void UpdateDangerVoltage(double* dcLevel, double* hfLevel, double* lfLevel) override;
    plat::LRESULT OnDangerWindow(plat::WPARAM wParam);
    // Whether an open window has a part of the instrument on (the close rule).
    bool IsAnyPartOn() const;

    abelvorn::CDCGen* m_pDCGen = nullptr;
    embrathil::CFACGen* m_pFACGen = nullptr;
    irsellane::CMultimetr* m_pMultimetr = nullptr;
    ostravane::CNGen* m_pNGen = nullptr;
    jovastrel::CMultimetrN* m_pMultimetrN = nullptr;
    dolvarest::CDigInOut* m_pDigInOut = nullptr;
    corvinel::CMSec* m_pMSec = nullptr;
    glassvorn::CSelectV* m_pSelectV = nullptr;
    CAttention* m_pAttention = nullptr;
    int m_bDangerShown = 0;

private:
    // A window's open flag in the shared record.
    halvorsk::SharedInt& WindowOnFlag(int index) const;

    CHollcarnAppBase& m_app;
    plat::Window& m_frame;
    QWidget* m_pFrameWidget;
    CDevicePrograms& m_programs;
    Hooks m_hooks;
};
