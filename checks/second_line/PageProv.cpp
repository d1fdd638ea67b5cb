// The second line's check page base.
#include "PageProv.h"

#include "GraphInscriptions.h"
#include "GraphWnd.h"
#include "HostConnection.h"
#include "MeasurementHelpers.h"
#include "PageProtocolView.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstdlib>

namespace {

const CPageProtocolView kNoProtocol;

}  // namespace

CPageProv::CPageProv(plat::UINT templateId, int nCells, CPageProvRule rule, int capacity, CHostConnection* host)
    : CPP(templateId), CCheckCells(nCells, capacity),
      CCheckPageKit(*this, *host, CCheckPageKit::SpinWrap::modFour), m_rule(std::move(rule)),
      m_pSetup(host->m_pSetup), m_pView(&kNoProtocol)
{
}

CPageProv::~CPageProv() = default;

double CPageProv::MeterTimeMs(int meter)
{
    return halvorsk::GetTime(Records().MeasureTimeCode(meter));
}

bool CPageProv::ReadLfVoltageSettled(int code, double seconds, double& volts)
{
    if (!RequestReadingSettled(UM_LFMULT, seconds, code))
        return false;
    volts = Records().LfVoltage();
    return true;
}

bool CPageProv::RequestReadingSettled(plat::UINT meter, double seconds, int code)
{
    SendMessageToFrame(meter, CMD_READ_U, code);
    return WaitStillBusy(seconds);
}

void CPageProv::PlaceResponseGraph(graph::CGraphWnd& graph, plat::UINT placeholder)
{
    CreateHiddenGraphOverControl(&graph, placeholder);
    graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(graph);
    AddGraphInscriptions(graph, 0);
    graph.SetMinMaxY(0, 1);
}

void CPageProv::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i < m_nCells && i < int(m_strCell.size()); ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
}

plat::BOOL CPageProv::OnSetActive()
{
    if (!m_bActivated) {
        m_bActivated = true;
        OnFirstActivation();
        resizeEvent(nullptr);
    }
    TakeFrameOfSheet(GetParentSheet());
    return CPP::OnSetActive();
}

void CPageProv::resizeEvent(QResizeEvent* e)
{
    if (e)
        CPP::resizeEvent(e);
    if (m_bActivated)
        FitFrameBox(IDC_FRAME);
}

plat::BOOL CPageProv::OnPageCommand(plat::WPARAM wParam, plat::LPARAM)
{
    if (plat::HIWORD(wParam) != plat::BN_CLICKED || int(plat::LOWORD(wParam)) != m_rule.nStartStopId)
        return plat::FALSE;
    OnStartStop();
    return plat::TRUE;
}

void CPageProv::OnStartStop()
{
    if (m_bRunning)
        StopRun();
    else
        StartRun();
}

void CPageProv::StartRun()
{
    m_bRunning = 1;
    if (!CheckPreconditions()) {
        m_bRunning = 0;
        return;
    }
    SetDlgItemText(m_rule.nStartStopId, QStringLiteral("Стоп"));
    m_nBadReadings = 0;
    ResetRun();
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 1;
    if (!StartPageTimer(m_rule.timer.Period(Records()))) {
        // Without its timer the page cannot run: nothing is switched on.
        m_bRunning = 0;
        m_bBusy = 0;
        SetDlgItemText(m_rule.nStartStopId, QStringLiteral("Старт"));
        return;
    }
    SwitchOnInstruments();
    m_bBusy = 0;
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv::StopRun()
{
    m_bRunning = 0;
    m_bBusy = 1;
    OnStopRun();
    SetDlgItemText(m_rule.nStartStopId, QStringLiteral("Старт"));
    for (plat::UINT instrument : m_rule.instruments)
        SwitchOff({instrument});
    KillPageTimer();
    m_bBusy = 0;
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv::OnTimer(plat::UINT_PTR id)
{
    TurnSpinner(id, IDC_SPIN);
    if (m_bBusy || id != m_nTimerId || !m_bRunning)
        return;
    m_bBusy = 1;
    OnTick();
}

void CPageProv::OnDestroy()
{
    KillPageTimer();
    if (m_bRunning) {
        m_bRunning = 0;
        m_bBusy = 0;
    }
    for (plat::UINT instrument : m_rule.instruments)
        SwitchOff({instrument});
    CPP::OnDestroy();
}
