// The frame's eight instrument windows and its dangerous-voltage window: construction in the
// frame's order, the menu toggles with the state handed in from the shared record and taken
// back at the close, the menu's check and grey states, the refresh broadcast, the close rule's
// part flags and the warning at dangerous output levels.
#include "MainFrame.h"

#include "dialogs/Attention.h"
#include "DCGen.h"
#include "DigInOut.h"
#include "FACGen.h"
#include "HollcarnApp.h"
#include "InstrumentCommands.h"
#include "MSec.h"
#include "Multimetr.h"
#include "MultimetrN.h"
#include "NGen.h"
#include "SelectV.h"
#include "platform/resources.h"

#include <QAction>

using namespace halvorsk;

namespace {

constexpr unsigned ID_TOGGLE_LINK = 32912;
constexpr unsigned IDS_DC_SOURCE_15V = 32781;

// The display mode the meters open in, by the output-information option.
int OpenMode(const tagVirtualPribor& vp)
{
    return vp.m_nOutInfo ? 2 : 0;
}

}  // namespace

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
    m_pAttention = new CAttention(this);
}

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

bool CMainFrame::IsInstrumentWindowOpen(int index) const
{
    const instr::CInstrumentWnd* window = InstrumentWindow(index);
    return window && window->HasWindow();
}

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
        if (IsDeviceProgramRunning(always ? 1 : 0))
            return;
        CopyIntoWindow(index);
        if (!window->Create())
            return;
        WindowOnFlag(index) = 1;
    }
    UpdateInstrumentMenu();
}

void CMainFrame::CopyIntoWindow(int index)
{
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    switch (index) {
    case WND_DCGEN:
        m_pDCGen->m_dUDC = m_dDcLevel;
        m_pDCGen->m_bOnHost = vp.m_OperTok.m_bOn;
        m_pDCGen->m_bOwnTitle = vp.m_OperTok.m_nAux5 ? 1 : 0;
        m_pDCGen->m_strTitle = m_pDCGen->m_bOwnTitle ? QString::fromStdString(plat::LoadString(IDS_DC_SOURCE_15V)) : QString();
        break;
    case WND_FACGEN:
        m_pFACGen->m_dUAC = m_dHfGenLevel;
        m_pFACGen->m_dFAC = m_dHfGenFreq;
        m_pFACGen->m_dFAC2 = m_dHfGenFreq2;
        m_pFACGen->m_nManipulation = vp.m_HGen.m_nAux9;
        m_pFACGen->m_bOut0dBn = 0;
        vp.m_HGen.m_nAux6 = 0;
        m_pFACGen->m_GenSetup = vp.m_GenSetup[0];
        break;
    case WND_NGEN:
        m_pNGen->m_dNU = m_dLfGenLevel;
        m_pNGen->m_dNF = m_dLfGenFreq;
        m_pNGen->m_nRegim = vp.m_LGen.m_nAux9;
        m_pNGen->m_nOutMode = vp.m_LGen.m_nAux10;
        m_pNGen->m_GenSetup = vp.m_GenSetup[1];
        break;
    case WND_MULTIMETR:
        m_pMultimetr->m_bOnU = vp.m_HMult.m_bScan[0];
        m_pMultimetr->m_bOnI = vp.m_HMult.m_bScan[1];
        m_pMultimetr->m_bOnF = vp.m_HMult.m_bScan[2];
        m_pMultimetr->m_bOnF2 = vp.m_HMult.m_bScan[3];
        vp.m_HMult.m_nModeU = OpenMode(vp);
        break;
    case WND_MULTIMETRN: {
        const tagLMULT_W& lmult = vp.m_LMult;
        m_pMultimetrN->m_bVoltOn = lmult.m_bScan[0];
        m_pMultimetrN->m_bAmpOn = lmult.m_bScan[1];
        m_pMultimetrN->m_bFreqOn = lmult.m_bScan[2];
        m_pMultimetrN->m_bFreq2On = lmult.m_bScan[3];
        m_pMultimetrN->m_nACDC = lmult.m_nKindU || lmult.m_nKindI ? 1 : 0;
        m_pMultimetrN->m_nFilter = lmult.m_nAux1 ? 1 : 0;
        m_pMultimetrN->m_nMethod = lmult.m_nAux2 ? 1 : 0;
        m_pMultimetrN->m_bSignU = lmult.m_nStatusU;
        m_pMultimetrN->m_bSignI = lmult.m_nStatusI;
        vp.m_LMult.m_nModeU = OpenMode(vp);
        break;
    }
    case WND_MSEC:
        CopyStopwatchSettings(vp.m_MSec, true);
        break;
    case WND_SELECTV:
        m_pSelectV->m_bOnV = vp.m_SelV.m_bScan[0];
        m_pSelectV->m_bOnGen = vp.m_SelV.m_bScan[1];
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
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    switch (index) {
    case WND_FACGEN:
        vp.m_GenSetup[0] = m_pFACGen->m_GenSetup;
        vp.m_HGen.m_nAux9 = m_pFACGen->m_nManipulation;
        vp.m_HGen.m_nAux6 = m_pFACGen->m_bOut0dBn;
        break;
    case WND_NGEN:
        vp.m_GenSetup[1] = m_pNGen->m_GenSetup;
        vp.m_LGen.m_nAux9 = m_pNGen->m_nRegim;
        vp.m_LGen.m_nAux10 = m_pNGen->m_nOutMode;
        break;
    case WND_MULTIMETRN:
        vp.m_LMult.m_nKindU = m_pMultimetrN->m_nACDC;
        vp.m_LMult.m_nKindI = m_pMultimetrN->m_nACDC;
        vp.m_LMult.m_nAux1 = m_pMultimetrN->m_nFilter == 1 ? 1 : 0;
        vp.m_LMult.m_nAux2 = m_pMultimetrN->m_nMethod == 1 ? 1 : 0;
        break;
    case WND_MSEC:
        CopyStopwatchSettings(vp.m_MSec, false);
        break;
    case WND_SELECTV:
        vp.m_SelV.m_nAux2 = 0;
        m_pSelectV->m_bPrefilter = 0;
        break;
    default:
        break;
    }
}

// The stop-watch's settings between the shared record and its window, in either direction.
void CMainFrame::CopyStopwatchSettings(tagMSEC_W& record, bool intoWindow)
{
    corvinel::CMSec& w = *m_pMSec;
    auto move = [intoWindow](auto& field, auto& member) {
        if (intoWindow)
            member = field;
        else
            field = member;
    };
    move(record.m_nAux1, w.m_bOn);
    move(record.m_nAux2, w.m_nStarts);
    move(record.m_nAux3, w.m_nMode);
    move(record.m_dAux1, w.m_dPause);
    move(record.m_nAux4, w.m_nAux4);
    move(record.m_nAux5, w.m_nAux5);
    move(record.m_nAux6, w.m_nStopBy);
    move(record.m_nAux7, w.m_nStartBy);
    move(record.m_dAux2, w.m_dWaitTime);
    move(record.m_nAux8, w.m_nAux8);
    move(record.m_nAux9, w.m_nAux9);
    move(record.m_nAux10, w.m_nContactStart);
    move(record.m_nAux11, w.m_nContactStop);
    move(record.m_dAux3, w.m_dGenFreq);
    move(record.m_dAux4, w.m_dGenFreq2);
    move(record.m_dAux5, w.m_dGenLevel);
}

bool CMainFrame::IsPartOn(int index) const
{
    switch (index) {
    case WND_DCGEN:
        return m_pDCGen->m_bOnUDC;
    case WND_FACGEN:
        return m_pFACGen->m_bOnUAC || m_pFACGen->m_bOnFAC2;
    case WND_NGEN:
        return m_pNGen->m_bOnNU || m_pNGen->m_bOnNF;
    case WND_MULTIMETR:
        return m_pMultimetr->m_bOnU || m_pMultimetr->m_bOnI || m_pMultimetr->m_bOnF || m_pMultimetr->m_bOnF2;
    case WND_MULTIMETRN:
        return m_pMultimetrN->m_bVoltOn || m_pMultimetrN->m_bAmpOn || m_pMultimetrN->m_bFreqOn
            || m_pMultimetrN->m_bFreq2On;
    case WND_DIGINOUT:
        return m_pDigInOut->m_bOn;
    case WND_MSEC:
        return m_pMSec->m_bOn;
    case WND_SELECTV:
        return m_pSelectV->m_bOnV || m_pSelectV->m_bOnGen;
    default:
        return false;
    }
}

void CMainFrame::UpdateInstrumentMenu()
{
    for (int i = 0; i < WND_COUNT; ++i)
        if (QAction* item = MenuAction(kInstrumentCommands[i].command))
            item->setChecked(IsInstrumentWindowOpen(i));
    // The DC source and the LF generator share the LF generator's hardware.
    const std::pair<int, int> exclusive[] = {{WND_DCGEN, WND_NGEN}, {WND_NGEN, WND_DCGEN}};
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

plat::BOOL CMainFrame::IsAnyInstrumentWindowOpen()
{
    if (m_pApp->m_nDebugOption)
        return plat::FALSE;
    for (int i = 0; i < WND_COUNT; ++i)
        if (IsInstrumentWindowOpen(i))
            return plat::TRUE;
    return plat::FALSE;
}

plat::LRESULT CMainFrame::BroadcastInstrumentRefresh(int code, int skip)
{
    if (code != CMD_OFF_BY_HOST)
        return 0;
    for (int i = 0; i < WND_COUNT; ++i)
        if (i != skip && IsInstrumentWindowOpen(i))
            InstrumentWindow(i)->PostMessage(UM_INSTR_REFRESH, CMD_OFF_BY_HOST, 0);
    return 0;
}

void CMainFrame::UpdateDangerVoltage(double* dcLevel, double* hfLevel, double* lfLevel)
{
    tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    vp.m_OperTok.m_dU = *dcLevel;
    vp.m_HGen.m_dU = *hfLevel;
    vp.m_LGen.m_dU = *lfLevel;
    const tagSetup& setup = *m_pApp->m_pSetup;
    bool danger = *dcLevel >= setup.m_dDangerU[0] || *hfLevel >= setup.m_dDangerU[1]
        || *lfLevel >= setup.m_dDangerU[2];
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
