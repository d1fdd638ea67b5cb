// The control window's message map: instrument messages in remote mode, the remote-mode switch
// passed to the frame, the range rules of the meters.
#include "ControlWnd.h"

#include "HollcarnApp.h"
#include "MainFrame.h"
#include "commands/MeterCommands.h"
#include "ZemilMessages.h"
#include "common/link/KernelZemilHF.h"
#include "platform/ipc.h"

#include <mutex>

namespace {

constexpr char kClassName[] = "CControlWnd";

bool IsMeterRead(plat::UINT message, plat::WPARAM code)
{
    if (message == UM_SELV)
        return code == CMD_READ_U || code == CMD_POLL;
    return code >= CMD_READ_I && code <= CMD_READ_F_U;
}

}  // namespace

CControlWnd::CControlWnd(CHollcarnApp* app) : m_pApp(app), m_pFrame(app->MainFrame())
{
    Create(kClassName, kWindowName, m_pFrame->GetSafeHwnd());
    // The device programs' instrument commands in remote mode, values only.
    plat::AcceptFromOtherProcesses(GetSafeHwnd(), {UM_REMOTE_MODE, UM_DCSOURCE, UM_DCSOURCE_2, UM_HFGEN, UM_LFGEN,
                                                   UM_STOPWATCH, UM_HFMULT, UM_LFMULT, UM_SELV, UM_RELAYS});
    m_pFrame->m_bAutoRangeHfU = 0;
    m_pFrame->m_bAutoRangeHfI = 0;
    m_pFrame->m_bAutoRangeLfU = 0;
    m_pFrame->m_bAutoRangeLfI = 0;
    m_pFrame->m_bAutoRangeSelV = 0;
}

plat::LRESULT CControlWnd::WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    switch (message) {
    case UM_REMOTE_MODE:
        return plat::SendMessage(m_pFrame->GetSafeHwnd(), message, wParam, lParam);
    case plat::WM_DESTROY:
        DestroyWindow();
        plat::PostQuitMessage(0);
        return 0;
    case UM_DCSOURCE:
    case UM_DCSOURCE_2:
    case UM_HFGEN:
    case UM_LFGEN:
    case UM_STOPWATCH:
    case UM_HFMULT:
    case UM_LFMULT:
    case UM_SELV:
    case UM_RELAYS:
        return m_pFrame->m_bRemoteMode ? OnInstrument(message, wParam, lParam) : 0;
    default:
        return plat::Window::WindowProc(message, wParam, lParam);
    }
}

// An instrument window is made and destroyed on the GUI thread, which owns every widget: its
// toggle is sent there. Everything else runs here.
plat::LRESULT CControlWnd::OnInstrument(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (wParam == CMD_OPEN_WINDOW)
        return plat::SendMessage(m_pFrame->GetSafeHwnd(), message, wParam, lParam);
    switch (message) {
    case UM_HFMULT:
    case UM_LFMULT:
    case UM_SELV:
        return OnMeter(message, wParam, lParam);
    case UM_RELAYS:
        return OnRelays(wParam, lParam);
    default:
        return m_pFrame->WindowProc(message, wParam, lParam);
    }
}

// A range of 0 hands the channel's ranging to the host and keeps the range it has; another
// range takes the ranging back. Reads measure with that ranging.
plat::LRESULT CControlWnd::OnMeter(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    halvorsk::tagVirtualPribor& vp = *m_pApp->m_pVirtualPribor;
    unsigned char* flag = nullptr;
    int range = 0;
    if (message == UM_HFMULT && wParam == CMD_SET_RANGE_U) {
        flag = &m_pFrame->m_bAutoRangeHfU;
        range = vp.m_HMult.m_nRangeU;
    } else if (message == UM_HFMULT && wParam == CMD_SET_RANGE_I) {
        flag = &m_pFrame->m_bAutoRangeHfI;
        range = vp.m_HMult.m_nRangeI;
    } else if (message == UM_LFMULT && wParam == CMD_SET_RANGE_U) {
        flag = &m_pFrame->m_bAutoRangeLfU;
        range = vp.m_LMult.m_nRangeU;
    } else if (message == UM_LFMULT && wParam == CMD_SET_RANGE_I) {
        flag = &m_pFrame->m_bAutoRangeLfI;
        range = vp.m_LMult.m_nRangeI;
    } else if (message == UM_SELV && wParam == CMD_SET_RANGE_U) {
        flag = &m_pFrame->m_bAutoRangeSelV;
        range = vp.m_SelV.m_nRange;
    }
    if (flag) {
        *flag = lParam == 0 ? 1 : 0;
        if (lParam == 0)
            lParam = range;
    }
    if (IsMeterRead(message, wParam))
        return ReadMeter(message, wParam, lParam);
    return m_pFrame->WindowProc(message, wParam, lParam);
}

// A read measures the channel through the frame's ranging read.
plat::LRESULT CControlWnd::ReadMeter(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam)
{
    return m_pFrame->m_pMeterCommands->AutoRangeMeter(message, wParam, lParam);
}

// The inputs are read once before the handler reports them; a failed read is answered at once.
plat::LRESULT CControlWnd::OnRelays(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (wParam == CMD_READ_INPUTS) {
        uint32_t status;
        status = m_pFrame->m_link.With([](CKernelZemilHF& kernel) { return kernel.GetContact(); });
        if (status != 0)
            return plat::LRESULT(int32_t(status));
    }
    return m_pFrame->WindowProc(UM_RELAYS, wParam, lParam);
}
