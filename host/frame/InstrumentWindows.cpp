// The frame's eight instrument windows and its dangerous-voltage window: construction in the
// frame's order, the menu toggles with the state handed in from the shared record and taken
// back at the close, the menu's check and grey states, the refresh broadcast, the close rule's
// part flags and the warning at dangerous output levels.
#include "MainFrame.h"

#include "commands/SourceCommands.h"
#include "dialogs/Attention.h"
#include "DCGen.h"
#include "DigInOut.h"
#include "FACGen.h"
#include "HollcarnApp.h"
#include "include/InstrumentCommands.h"
#include "MSec.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "NGen.h"
#include "SelectV.h"
#include "platform/resources.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

using namespace halvorsk;

namespace {

// The number of the link's item in the menu, which UpdateInstrumentMenu looks up to set its check
// mark.
constexpr unsigned ID_TOGGLE_LINK = 32912;
constexpr unsigned IDS_DC_SOURCE_15V = 32781;

}  // namespace

// The four record pointers are read from the app here and each of the eight window objects gets
// the same set, so the app must have filled them in before this runs. Only the objects are made;
// ToggleInstrumentWindow makes a window later through Create.
void CMainFrame::ConstructInstrumentWindows()
{
    tagSetup* setup = m_pApp->m_pSetup;
    tagVirtualPribor* vp = m_pApp->m_pVirtualPribor;
    tagSELV_W* selv = m_pApp->m_pSelVW;
    tagMSEC_W* msec = m_pApp->m_pMSecW;
    m_pDCGen = new abelvorn::CDCGen(this, setup, vp, selv, msec);
    m_pFACGen = new embrathil::CFACGen(this, setup, vp, selv, msec);
    m_pMultimetr = new irsellane::CMultimetr(this, setup, vp, selv, msec);
    m_pNGen = new ostravane::CNGen(this, setup, vp, selv, msec);
    m_pMultimetrN = new jovastrel::CMultimetrN(this, setup, vp, selv, msec);
    m_pDigInOut = new dolvarest::CDigInOut(this, setup, vp, selv, msec);
    m_pMSec = new corvinel::CMSec(this, setup, vp, selv, msec);
    m_pSelectV = new glassvorn::CSelectV(this, setup, vp, selv, msec);
    m_pAttention = new CAttention(*m_pApp, *this, this);
}

// Every pointer is set to null after its delete, so a second call finds nothing to destroy or
// free, and InstrumentWindow answers null from then on.
void CMainFrame::DeleteInstrumentWindows()
{
    // The open windows all go before the first object is deleted, so whatever one of them sets off
    // while closing still finds the other objects through InstrumentWindow.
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

// An object without a window counts as closed, and so does an index outside the eight, for which
// InstrumentWindow gives null.
bool CMainFrame::IsInstrumentWindowOpen(int index) const
{
    const instr::CInstrumentWnd* window = InstrumentWindow(index);
    return window && window->HasWindow();
}

// The default branch serves WND_SELECTV, and an index out of range would get that same flag.
// ToggleInstrumentWindow has already returned on a null window by the time it asks.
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

// Closes an open window and opens a closed one. An opening that is refused or fails returns early,
// with the flag and the menu left as they were.
void CMainFrame::ToggleInstrumentWindow(int index)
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
        // The argument tells whether the debug option makes no difference: WND_MSEC asks with 1,
        // WND_DCGEN with 0.
        if (m_programs.IsDeviceProgramRunning(always ? 1 : 0))
            return;
        // The values go into the object before its window is made, so they are there when Create
        // runs. The flag goes up only once Create has succeeded.
        window->CopyIn(HandOver());
        if (!window->Create())
            return;
        WindowOnFlag(index) = 1;
    }
    UpdateInstrumentMenu();
}

// Collects the levels and frequencies that the source commands hold at this moment.
// ToggleInstrumentWindow asks for them anew at each opening, so a window starts from the current
// values.
instr::HostHandOver CMainFrame::HandOver() const
{
    instr::HostHandOver host;
    const CSourceCommands& sources = *m_pSourceCommands;
    host.dcLevel = sources.m_dDcLevel;
    host.hfLevel = sources.m_dHfGenLevel;
    host.hfFreq = sources.m_dHfGenFreq;
    host.hfFreq2 = sources.m_dHfGenFreq2;
    host.lfLevel = sources.m_dLfGenLevel;
    host.lfFreq = sources.m_dLfGenFreq;
    host.dcTitle = QString::fromStdString(plat::LoadString(IDS_DC_SOURCE_15V));
    return host;
}

bool CMainFrame::IsPartOn(int index) const
{
    const instr::CInstrumentWnd* window = InstrumentWindow(index);
    return window && window->IsAnyPartOn();
}

void CMainFrame::OnInstrumentWindowKey(plat::WPARAM virtualKey)
{
    // Letters and digits are their own virtual-key codes; the windows pass no others.
    const auto key = static_cast<int>(virtualKey);
    // Key 0x41 passes and becomes Ctrl+Shift+A; 0x70, the code of F1, lies above Key_Z (0x5A) and
    // is dropped.
    if (!((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)))
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(this, &press);
}

void CMainFrame::UpdateInstrumentMenu()
{
    for (int i = 0; i < WND_COUNT; ++i)
        if (QAction* item = MenuAction(kInstrumentCommands[i].command))
            item->setChecked(IsInstrumentWindowOpen(i));
    // The DC source and the LF generator share the LF generator's hardware.
    const std::pair<int, int> exclusive[] = {{WND_DCGEN, WND_NGEN}, {WND_NGEN, WND_DCGEN}};
    // With the DC source open, the second pair greys the LF generator's menu item and bar button,
    // while the first leaves the DC source enabled so that it can be closed again.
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

// Each window is tested before the toggle, because ToggleInstrumentWindow would open a closed one.
void CMainFrame::CloseInstrumentWindowsForPlugin()
{
    for (int index : {WND_MSEC, WND_SELECTV})
        if (IsInstrumentWindowOpen(index))
            ToggleInstrumentWindow(index);
    // With the debug option on, the other six may stay open beside a program; the stop-watch and
    // the selective voltmeter are closed by now.
    if (m_pApp->m_nDebugOption)
        return;
    for (int index : {WND_DCGEN, WND_FACGEN, WND_MULTIMETR, WND_NGEN, WND_MULTIMETRN, WND_DIGINOUT})
        if (IsInstrumentWindowOpen(index))
            ToggleInstrumentWindow(index);
}

// With the debug option on the answer is FALSE even while windows are open, so it is no test of
// what is on the screen; IsInstrumentWindowOpen is.
plat::BOOL CMainFrame::IsAnyInstrumentWindowOpen()
{
    if (m_pApp->m_nDebugOption)
        return plat::FALSE;
    for (int i = 0; i < WND_COUNT; ++i)
        if (IsInstrumentWindowOpen(i))
            return plat::TRUE;
    return plat::FALSE;
}

// A code other than CMD_OFF_BY_HOST does nothing. A skip outside the window indices, such as -1,
// leaves no window out. The refresh is posted, so this returns without waiting for the windows to
// act on it.
plat::LRESULT CMainFrame::BroadcastInstrumentRefresh(int code, int skip)
{
    if (code != CMD_OFF_BY_HOST)
        return 0;
    for (int i = 0; i < WND_COUNT; ++i)
        if (i != skip && IsInstrumentWindowOpen(i))
            InstrumentWindow(i)->PostMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    return 0;
}

// The levels go into the shared record on each call, dangerous or not; only the warning window
// depends on the limits.
void CMainFrame::UpdateDangerVoltage(double* dcLevel, double* hfLevel, double* lfLevel)
{
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    vp.m_OperTok.m_dU = *dcLevel;
    vp.m_HGen.m_dU = *hfLevel;
    vp.m_LGen.m_dU = *lfLevel;
    const tagSetup& setup = *m_pApp->m_pSetup;
    // One level is enough, and the limit itself counts: with a DC limit of 36, a level of 36 warns
    // and 35.9 does not.
    bool danger = *dcLevel >= setup.m_dDangerU[0] || *hfLevel >= setup.m_dDangerU[1]
        || *lfLevel >= setup.m_dDangerU[2];
    // If Create fails, the next call tries again. A warning closed through OnDangerWindow also
    // comes back here while a level is still dangerous.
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

// Works as a switch, since the same command closes the warning when it is open. The levels are not
// consulted, so it can be opened below the limits.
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
