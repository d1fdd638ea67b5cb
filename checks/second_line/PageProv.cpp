// The second line's check page base.
#include "PageProv.h"

#include "CheckApp.h"
#include "CheckFrame.h"
#include "CheckSheet.h"
#include "GraphInscriptions.h"
#include "GraphWnd.h"
#include "MeasurementHelpers.h"
#include "ProtocolData.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMargin = 7;  // the frame box's distance to the page's sides
constexpr int kHeaderType = 2;
// The header's cells the pages read.
constexpr int kBandCell = 10;          // the band's lower edge, kHz
constexpr int kBandUpperCell = 11;     // its upper edge, kHz
constexpr int kCarrierCell = 16;       // kHz
constexpr int kOffsetCell = 17;        // the control signal's offset, Hz
constexpr int kCounterpartCell = 26;   // "Число команд, стыковка с аппаратурой"
constexpr int kCounterpartIndexCell = 30;
constexpr double kLowestChannel = 24000.0;
constexpr unsigned kBandNotFilled = 32862;

CHostConnection& HostOf(CHostConnection* host) { return host ? *host : *CCheckApp::Current(); }

std::string HeaderCell(int index)
{
    std::string text;
    if (const CCheckApp* app = CCheckApp::Current())
        GetProtocolValue(app->m_protocol, kHeaderType, index, text);
    return text;
}

int HeaderNumber(int index)
{
    return std::atoi(HeaderCell(index).c_str());
}

}  // namespace

CPageProv::CPageProv(plat::UINT templateId, int nCells, CPageProvRule rule, int capacity, CHostConnection* host)
    : CPP(templateId), CCheckCells(nCells, capacity),
      CCheckPageKit(*this, HostOf(host), CCheckPageKit::SpinWrap::modFour), m_rule(std::move(rule)),
      m_pSetup(HostOf(host).m_pSetup)
{
}

CPageProv::~CPageProv() = default;

double CPageProv::BandFrequency()
{
    return std::atof(HeaderCell(kBandCell).c_str()) * 1000.0;
}

bool CPageProv::ChannelFrequency(double& f0)
{
    return TestFrequency(0.0, kBandCell, f0);
}

bool CPageProv::TestFrequency(double offset, int bandCell, double& f)
{
    f = std::atof(HeaderCell(bandCell).c_str()) * 1000.0 + offset;
    if (f >= kLowestChannel)
        return true;
    plat::AfxMessageBox(kBandNotFilled, plat::MB_ICONERROR);
    return false;
}

int CPageProv::CommandCount()
{
    return std::clamp(HeaderNumber(kCounterpartCell), 0, 32);
}

int CPageProv::CounterpartIndex()
{
    return HeaderNumber(kCounterpartIndexCell);
}

int CPageProv::Carrier()
{
    return HeaderNumber(kCarrierCell) * 1000;
}

int CPageProv::ControlOffset()
{
    return HeaderNumber(kOffsetCell);
}

int CPageProv::CarrierSide(int carrier)
{
    if (HeaderNumber(kBandCell) * 1000 == carrier)
        return 1;
    return HeaderNumber(kBandUpperCell) * 1000 == carrier ? -1 : 0;
}

double CPageProv::HeaderValue(int index)
{
    return std::atof(HeaderCell(index).c_str());
}

double CPageProv::MeterTimeMs(int meter)
{
    return halvorsk::GetTime(Records().MeasureTimeCode(meter));
}

bool CPageProv::ReadLfVoltageSettled(int code, double seconds, double& volts)
{
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, code);
    if (!WaitStillBusy(seconds))
        return false;
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, code);
    volts = Records().LfVoltage();
    return true;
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
    const auto* sheet = dynamic_cast<const CCheckSheet*>(GetParentSheet());
    m_pFrame = sheet ? sheet->m_pParentFrame : nullptr;
    return CPP::OnSetActive();
}

void CPageProv::resizeEvent(QResizeEvent* e)
{
    if (e)
        CPP::resizeEvent(e);
    if (QWidget* frame = GetDlgItem(IDC_FRAME); frame && m_bActivated)
        frame->setGeometry(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin));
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
