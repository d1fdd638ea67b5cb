// The frame's eight instrument windows and its dangerous-voltage window: construction in the
// frame's order, the toggles with the state handed in from the shared record and taken back at
// the close, the refresh broadcast, the close rule's part flags and the warning at dangerous
// output levels.
#include "InstrumentWindowSet.h"

#include "dialogs/Attention.h"
#include "DCGen.h"
#include "DigInOut.h"
#include "FACGen.h"
#include "include/DevicePrograms.h"
#include "include/HollcarnAppBase.h"
#include "include/InstrumentCommands.h"
#include "MSec.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "NGen.h"
#include "SelectV.h"

using namespace halvorsk;

// Holds each instrument window as an object that outlives its on-screen window: the object lasts
// from construction to deletion, while HasWindow tells whether it is open now. The other methods
// reach the objects by WND_ index through InstrumentWindow, and opening and closing run through
// ToggleInstrumentWindow, which keeps the shared record's m_bWindowOn and the frame's menu in
// step. The dangerous-voltage window has no index and is driven by the output levels or by its own
// command. ConstructInstrumentWindows must run before the voltage methods, which use m_pAttention
// unchecked.
CInstrumentWindowSet::CInstrumentWindowSet(CHollcarnAppBase& app, plat::Window& frame, QWidget* frameWidget,
                                           CDevicePrograms& programs, Hooks hooks)
    : m_app(app), m_frame(frame), m_pFrameWidget(frameWidget), m_programs(programs), m_hooks(std::move(hooks))
{
}

CInstrumentWindowSet::~CInstrumentWindowSet() { DeleteInstrumentWindows(); }

// The record pointers are copied out of the application here, so the shared records must already
// be mapped. The assignments overwrite the members without deleting anything, so a repeated call
// needs DeleteInstrumentWindows first.
void CInstrumentWindowSet::ConstructInstrumentWindows()
{
    tagSetup* setup = m_app.m_pSetup;
    tagVirtualPribor* vp = m_app.m_pVirtualPribor;
    tagSELV_W* selv = m_app.m_pSelVW;
    tagMSEC_W* msec = m_app.m_pMSecW;
    plat::Window* frame = &m_frame;
    m_pDCGen = new abelvorn::CDCGen(frame, setup, vp, selv, msec);
    m_pFACGen = new embrathil::CFACGen(frame, setup, vp, selv, msec);
    m_pMultimetr = new irsellane::CMultimetr(frame, setup, vp, selv, msec);
    m_pNGen = new ostravane::CNGen(frame, setup, vp, selv, msec);
    m_pMultimetrN = new jovastrel::CMultimetrN(frame, setup, vp, selv, msec);
    m_pDigInOut = new dolvarest::CDigInOut(frame, setup, vp, selv, msec);
    m_pMSec = new corvinel::CMSec(frame, setup, vp, selv, msec);
    m_pSelectV = new glassvorn::CSelectV(frame, setup, vp, selv, msec);
    m_pAttention = new CAttention(m_app, m_frame, m_pFrameWidget);
}

// Can be called repeatedly: the pointers end as null, so the destructor's call does nothing after
// an earlier one. Windows are destroyed directly, not through the toggle, so no CopyBack or
// menuChanged is called from here.
void CInstrumentWindowSet::DeleteInstrumentWindows()
{
    // Every open window is destroyed before the first object is deleted.
    for (int i = 0; i < WND_COUNT; ++i)
        if (instr::CInstrumentWnd* window = InstrumentWindow(i); window && window->HasWindow())
            window->DestroyWindow();
    delete m_pDCGen;
    delete m_pFACGen;
    delete m_pMultimetr;
    delete m_pNGen;
    delete m_pMultimetrN;
    delete m_pDigInOut;
    delete m_pMSec;
    delete m_pSelectV;
    m_pDCGen = nullptr;
    m_pFACGen = nullptr;
    m_pMultimetr = nullptr;
    m_pNGen = nullptr;
    m_pMultimetrN = nullptr;
    m_pDigInOut = nullptr;
    m_pMSec = nullptr;
    m_pSelectV = nullptr;
    if (m_pAttention && m_pAttention->HasWindow())
        m_pAttention->DestroyWindow();
    delete m_pAttention;
    m_pAttention = nullptr;
}

// Null means either an unknown index or a window not constructed yet, so callers cover both with
// one test.
instr::CInstrumentWnd* CInstrumentWindowSet::InstrumentWindow(int index) const
{
    switch (index) {
    case WND_DCGEN: return m_pDCGen;
    case WND_FACGEN: return m_pFACGen;
    case WND_MULTIMETR: return m_pMultimetr;
    case WND_NGEN: return m_pNGen;
    case WND_MULTIMETRN: return m_pMultimetrN;
    case WND_DIGINOUT: return m_pDigInOut;
    case WND_MSEC: return m_pMSec;
    case WND_SELECTV: return m_pSelectV;
    default: return nullptr;
    }
}

bool CInstrumentWindowSet::IsInstrumentWindowOpen(int index) const
{
    const instr::CInstrumentWnd* window = InstrumentWindow(index);
    return window && window->HasWindow();
}

// An index not listed falls to the selective voltmeter's flag, so the index must be checked
// beforehand; the toggle does this through InstrumentWindow.
SharedInt& CInstrumentWindowSet::WindowOnFlag(int index) const
{
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    switch (index) {
    case WND_DCGEN: return vp.m_OperTok.m_bWindowOn;
    case WND_FACGEN: return vp.m_HGen.m_bWindowOn;
    case WND_MULTIMETR: return vp.m_HMult.m_bWindowOn;
    case WND_NGEN: return vp.m_LGen.m_bWindowOn;
    case WND_MULTIMETRN: return vp.m_LMult.m_bWindowOn;
    case WND_DIGINOUT: return vp.m_DigInOut.m_bWindowOn;
    case WND_MSEC: return vp.m_MSec.m_bWindowOn;
    default: return vp.m_SelV.m_bWindowOn;
    }
}

void CInstrumentWindowSet::ToggleInstrumentWindow(int index)
{
    instr::CInstrumentWnd* window = InstrumentWindow(index);
    if (!window)
        return;
    if (window->HasWindow()) {
        // The prefilter goes off before the voltmeter's window does; the others hand their
        // settings back once their window has switched itself off.
        if (index == WND_SELECTV)
            window->CopyBack();
        window->DestroyWindow();
        WindowOnFlag(index) = 0;
        if (index != WND_SELECTV)
            window->CopyBack();
    } else {
        // A device check program drives the instrument: the selective voltmeter and the
        // stop-watch stay closed even in the debug option.
        bool always = index == WND_SELECTV || index == WND_MSEC;
        if (m_programs.IsDeviceProgramRunning(always ? 1 : 0))
            return;
        // The state goes in before Create, so the window starts with it. If Create fails, the on
        // flag and the menu stay as they were.
        window->CopyIn(m_hooks.handOver());
        if (!window->Create())
            return;
        WindowOnFlag(index) = 1;
    }
    // Reached only after a window really opened or closed; each refusal returns earlier.
    m_hooks.menuChanged();
}

bool CInstrumentWindowSet::IsAnyPartOn() const
{
    for (int i = 0; i < WND_COUNT; ++i)
        if (const instr::CInstrumentWnd* window = InstrumentWindow(i); window && window->HasWindow() && window->IsAnyPartOn())
            return true;
    return false;
}

// The toggle would open a closed window, hence the test before each call. In the debug option only
// the first two are closed: with WND_MSEC and WND_NGEN open, WND_NGEN stays.
void CInstrumentWindowSet::CloseInstrumentWindowsForPlugin()
{
    for (int index : {WND_MSEC, WND_SELECTV})
        if (IsInstrumentWindowOpen(index))
            ToggleInstrumentWindow(index);
    if (m_app.m_nDebugOption)
        return;
    for (int index : {WND_DCGEN, WND_FACGEN, WND_MULTIMETR, WND_NGEN, WND_MULTIMETRN, WND_DIGINOUT})
        if (IsInstrumentWindowOpen(index))
            ToggleInstrumentWindow(index);
}

// The debug option answers FALSE even while windows are open.
plat::BOOL CInstrumentWindowSet::IsAnyInstrumentWindowOpen()
{
    if (m_app.m_nDebugOption)
        return plat::FALSE;
    for (int i = 0; i < WND_COUNT; ++i)
        if (IsInstrumentWindowOpen(i))
            return plat::TRUE;
    return plat::FALSE;
}

plat::LRESULT CInstrumentWindowSet::BroadcastInstrumentRefresh(int code, int skip)
{
    if (code != CMD_OFF_BY_HOST)
        return 0;
    // Posted, not sent, so the caller doesn't wait for the windows to handle it. A skip outside
    // the index range, such as -1, leaves none out.
    for (int i = 0; i < WND_COUNT; ++i)
        if (i != skip && IsInstrumentWindowOpen(i))
            InstrumentWindow(i)->PostMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    return 0;
}

void CInstrumentWindowSet::UpdateDangerVoltage(double* dcLevel, double* hfLevel, double* lfLevel)
{
    tagVirtualPribor& vp = *m_app.m_pVirtualPribor;
    vp.m_OperTok.m_dU = *dcLevel;
    vp.m_HGen.m_dU = *hfLevel;
    vp.m_LGen.m_dU = *lfLevel;
    const tagSetup& setup = *m_app.m_pSetup;
    // One level reaching its own limit is enough, and equality counts: with a limit of 30.0, a
    // level of 30.0 is dangerous and 29.9 is not.
    bool danger = *dcLevel >= setup.m_dDangerU[0] || *hfLevel >= setup.m_dDangerU[1]
        || *lfLevel >= setup.m_dDangerU[2];
    // A failed Create leaves m_bDangerShown alone, and the next call tries again while the danger
    // lasts.
    if (danger && !m_pAttention->HasWindow() && m_pAttention->Create())
        m_bDangerShown = 1;
    else if (!danger && m_pAttention->HasWindow()) {
        m_pAttention->DestroyWindow();
        m_bDangerShown = 0;
    }
    // A window just opened shows the levels that opened it.
    if (m_pAttention->HasWindow())
        m_pAttention->ShowLevels(*dcLevel, *hfLevel, *lfLevel);
}

// Toggles the window whatever the levels are, but the next UpdateDangerVoltage decides again:
// opened by hand at low levels, it is closed there.
plat::LRESULT CInstrumentWindowSet::OnDangerWindow(plat::WPARAM wParam)
{
    if (wParam != CMD_OPEN_WINDOW)
        return 0;
    if (m_pAttention->HasWindow()) {
        m_pAttention->DestroyWindow();
        m_bDangerShown = 0;
    } else if (m_pAttention->Create()) {
        m_bDangerShown = 1;
    }
    return 0;
}
