// The frame's eight instrument windows and its dangerous-voltage window: construction in the
// frame's order, the menu toggles with the state handed in from the shared record and taken
// back at the close, the menu's check and grey states, the refresh broadcast, the close rule's
// part flags and the warning at dangerous output levels.
#include "MainFrame.h"

#include "Attention.h"
#include "HollcarnApp.h"
#include "InstrumentCommands.h"
#include "Multimetr.h"
#include "SelectV.h"

#include <QAction>

using namespace halvorsk;

namespace {

constexpr unsigned ID_TOGGLE_LINK = 32912;

// The display mode the meters open in, by the output-information option.
int OpenMode(const tagVirtualPribor& vp)
{
    return vp.m_nOutInfo ? 2 : 0;
}

}  // namespace

// Only the C++ objects are made here, without windows; a window comes later, when
// ToggleInstrumentWindow calls Create. Three pointers are set, so code that goes through
// InstrumentWindow must be ready for null at the other indexes.
void CMainFrame::ConstructInstrumentWindows()
{
    tagSetup* setup = m_pApp->m_pSetup;
    tagVirtualPribor* vp = m_pApp->m_pVirtualPribor;
    tagSELV_W* selv = m_pApp->m_pSelVW;
    tagMSEC_W* msec = m_pApp->m_pMSecW;
    m_pMultimetr = new irsellane::CMultimetr(this, setup, vp, selv, msec);
    m_pSelectV = new glassvorn::CSelectV(this, setup, vp, selv, msec);
    m_pAttention = new CAttention(this);
}

// Every window is closed while all the objects still exist, and only then are the objects deleted.
// The pointers end as null, so a second call finds nothing to close and deletes only null, which
// C++ allows. This path bypasses ToggleInstrumentWindow and so leaves the record's m_bWindowOn
// flags as they are.
void CMainFrame::DeleteInstrumentWindows()
{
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
    m_pDCGen = m_pFACGen = m_pNGen = m_pMultimetrN = m_pDigInOut = m_pMSec = nullptr;
    m_pMultimetr = nullptr;
    m_pSelectV = nullptr;
    // The warning window has no index, so the loop above does not reach it.
    if (m_pAttention && m_pAttention->HasWindow())
        m_pAttention->DestroyWindow();
    delete m_pAttention;
    m_pAttention = nullptr;
}

// Gives null both for an index outside the eight and for an object that was not constructed;
// callers test for it before use.
instr::CInstrumentWnd* CMainFrame::InstrumentWindow(int index) const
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

// An object outlives its window, so a non-null pointer alone does not mean that the window is
// open.
bool CMainFrame::IsInstrumentWindowOpen(int index) const
{
    const instr::CInstrumentWnd* window = InstrumentWindow(index);
    return window && window->HasWindow();
}

// Returns a reference into the shared record, so assigning to the result changes the record
// itself. An unknown index would land on m_SelV through the default; ToggleInstrumentWindow avoids
// that by returning first when InstrumentWindow gives null.
SharedInt& CMainFrame::WindowOnFlag(int index) const
{
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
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

// Opening runs copy in, create, set flag; closing runs destroy and clear flag, with the copy back
// before or after by index. The flag becomes 1 only once the window exists.
void CMainFrame::ToggleInstrumentWindow(int index)
{
    instr::CInstrumentWnd* window = InstrumentWindow(index);
    if (!window)
        return;
    if (window->HasWindow()) {
        // The prefilter goes off before the voltmeter's window does; the others hand their
        // settings back once their window has switched itself off.
        if (index == WND_SELECTV)
            CopyBackFromWindow(index);
        window->DestroyWindow();
        WindowOnFlag(index) = 0;
        if (index != WND_SELECTV)
            CopyBackFromWindow(index);
    } else {
        // A device check program drives the instrument: the selective voltmeter and the
        // stop-watch stay closed even in the debug option.
        bool always = index == WND_SELECTV || index == WND_MSEC;
        // The check stands only on the opening path, so an open window can be closed while a
        // device program runs. With the debug option on, WND_MULTIMETR passes 0 and gets FALSE
        // without a search, while WND_MSEC passes 1 and is still refused if a program answers.
        if (IsDeviceProgramRunning(always ? 1 : 0))
            return;
        // The settings go in before Create, so they are in place when the window comes up. If
        // Create fails they stay copied, but the flag and the menu are not touched.
        CopyIntoWindow(index);
        if (!window->Create())
            return;
        WindowOnFlag(index) = 1;
    }
    UpdateInstrumentMenu();
}

// The switches go from the record to the object, while the display mode is written into the
// record. The m_bScan order is fixed: 0 to 3 are U, I, F and F2 for the multimeter, 0 and 1 are V
// and Gen for m_pSelectV.
void CMainFrame::CopyIntoWindow(int index)
{
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    switch (index) {
    case WND_MULTIMETR:
        m_pMultimetr->m_bOnU = vp.m_HMult.m_bScan[0];
        m_pMultimetr->m_bOnI = vp.m_HMult.m_bScan[1];
        m_pMultimetr->m_bOnF = vp.m_HMult.m_bScan[2];
        m_pMultimetr->m_bOnF2 = vp.m_HMult.m_bScan[3];
        vp.m_HMult.m_nModeU = OpenMode(vp);
        break;
    case WND_SELECTV:
        m_pSelectV->m_bOnV = vp.m_SelV.m_bScan[0];
        m_pSelectV->m_bOnGen = vp.m_SelV.m_bScan[1];
        // The prefilter is not restored from the record: it starts at 0 on both sides, so that the
        // object and m_nAux2 agree.
        m_pSelectV->m_bPrefilter = 0;
        vp.m_SelV.m_nAux2 = 0;
        vp.m_SelV.m_nMode = OpenMode(vp);
        break;
    default:
        break;
    }
}

void CMainFrame::CopyBackFromWindow(int index)
{
    switch (index) {
    case WND_SELECTV:
        m_pApp->m_pVirtualPribor->m_SelV.m_nAux2 = 0;
        m_pSelectV->m_bPrefilter = 0;
        break;
    default:
        break;
    }
}

// Reads the switches in the object, not those in the record, and does not ask whether the window
// is open. The object for the index must exist.
bool CMainFrame::IsPartOn(int index) const
{
    switch (index) {
    case WND_MULTIMETR:
        return m_pMultimetr->m_bOnU || m_pMultimetr->m_bOnI || m_pMultimetr->m_bOnF || m_pMultimetr->m_bOnF2;
    case WND_SELECTV:
        return m_pSelectV->m_bOnV || m_pSelectV->m_bOnGen;
    default:
        return false;
    }
}

// Check marks come from the windows that really exist, not from the m_bWindowOn flags. Call it
// after any change to a window or the link.
void CMainFrame::UpdateInstrumentMenu()
{
    for (int i = 0; i < WND_COUNT; ++i)
        if (QAction* item = MenuAction(kInstrumentCommands[i].command))
            item->setChecked(IsInstrumentWindowOpen(i));
    // The DC source and the LF generator share the LF generator's hardware.
    const std::pair<int, int> exclusive[] = {{WND_DCGEN, WND_NGEN}, {WND_NGEN, WND_DCGEN}};
    // Each pair is listed both ways, so either window greys the other's command: with WND_DCGEN
    // open, the WND_NGEN menu item and bar button are disabled, and the next update after it
    // closes enables them again.
    for (auto [own, other] : exclusive) {
        unsigned command = kInstrumentCommands[own].command;
        bool enabled = !IsInstrumentWindowOpen(other);
        for (QAction* action : {MenuAction(command), BarButton(command)})
            if (action)
                action->setEnabled(enabled);
    }
    if (QAction* link = MenuAction(ID_TOGGLE_LINK))
        link->setChecked(m_bLinkOn == 1);
}

// The open test before each toggle is essential, since ToggleInstrumentWindow would open a closed
// window. WND_MSEC and WND_SELECTV go even in the debug option, matching the rule that refuses to
// open them beside a device program; the other six may stay then.
void CMainFrame::CloseInstrumentWindowsForPlugin()
{
    for (int index : {WND_MSEC, WND_SELECTV})
        if (IsInstrumentWindowOpen(index))
            ToggleInstrumentWindow(index);
    if (m_pApp->m_nDebugOption)
        return;
    for (int index : {WND_DCGEN, WND_FACGEN, WND_MULTIMETR, WND_NGEN, WND_MULTIMETRN, WND_DIGINOUT})
        if (IsInstrumentWindowOpen(index))
            ToggleInstrumentWindow(index);
}

// In the debug option the answer is FALSE even with windows open.
plat::BOOL CMainFrame::IsAnyInstrumentWindowOpen()
{
    if (m_pApp->m_nDebugOption)
        return plat::FALSE;
    for (int i = 0; i < WND_COUNT; ++i)
        if (IsInstrumentWindowOpen(i))
            return plat::TRUE;
    return plat::FALSE;
}

// Posts rather than sends, so it returns before the windows have handled the refresh. An index
// that matches no window, such as -1, for skip leaves none out.
plat::LRESULT CMainFrame::BroadcastInstrumentRefresh(int code, int skip)
{
    if (code != CMD_OFF_BY_HOST)
        return 0;
    for (int i = 0; i < WND_COUNT; ++i)
        if (i != skip && IsInstrumentWindowOpen(i))
            InstrumentWindow(i)->PostMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    return 0;
}

// The levels are stored in the record on every call, dangerous or not. One level reaching its own
// limit is enough, and equality counts: with a limit of 50, a level of 50 opens the warning and
// 49.9 on all three closes it.
void CMainFrame::UpdateDangerVoltage(double* dcLevel, double* hfLevel, double* lfLevel)
{
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    vp.m_OperTok.m_dU = *dcLevel;
    vp.m_HGen.m_dU = *hfLevel;
    vp.m_LGen.m_dU = *lfLevel;
    const tagSetup& setup = *m_pApp->m_pSetup;
    bool danger = *dcLevel >= setup.m_dDangerU[0] || *hfLevel >= setup.m_dDangerU[1]
        || *lfLevel >= setup.m_dDangerU[2];
    // If Create fails, m_bDangerShown keeps its value and the next call tries again while the
    // level is still dangerous.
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

// A toggle by hand that lasts only until the next UpdateDangerVoltage: a warning closed here
// reopens if a level is still dangerous, and one opened here closes if none is.
plat::LRESULT CMainFrame::OnDangerWindow(plat::WPARAM wParam)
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
