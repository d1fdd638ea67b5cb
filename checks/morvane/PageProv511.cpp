// The input impedance characteristic: the frequency grid, the point a tick, Zвх = U / I.
#include "PageProv511.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ResistanceText.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <cmath>
#include <cstdlib>

namespace morvane {

namespace {

constexpr int kHfMeter = 2;    // the HF multimeter's measurement time
constexpr int kSelVMeter = 3;  // the selective voltmeter's
constexpr double kSpanHz = 6000.0;
constexpr double kSettleSeconds = 1.5;
constexpr int kSelVRange = 4;

CFirstLinePageRule Rule()
{
    CFirstLinePageRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5);
    rule.dStartWaitTimes = 0.0;
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.instruments = {UM_HFMULT, UM_HFGEN, UM_SELV};
    rule.noValue = {10, CNoValueRule::Then::goOn};
    for (int i = 0; i < CPageProv511::kPoints; ++i)
        rule.setupControls.push_back(998 + i);
    rule.setupControls.push_back(998 + CPageProv511::kLevelCell);
    return rule;
}

bool Initial(const std::string& text) { return !text.empty() && text[0] == 'T'; }

}  // namespace

CPageProv511::CPageProv511(CHostConnection* host)
    : CFirstLinePage(IDD, 27, Rule(), 100, host), m_dHfMin(double(m_pSetup->m_dHFreqMin)),
      m_dHfMax(double(m_pSetup->m_dHFreqMax)), m_walk(*this, {kPoints, 0})
{
    setWindowTitle(QStringLiteral("Хар-ка входного сопротивления"));
}

std::vector<double> CPageProv511::FrequencyGrid(double rxHz, double txHz)
{
    const auto g = [rxHz](int s) { return rxHz / 1000.0 - 6.0 + double(s); };
    const bool insert = txHz >= 24000.0 && std::fabs(rxHz - txHz) > 100.0 && rxHz - kSpanHz < txHz
                        && txHz < rxHz + kSpanHz;
    std::vector<double> grid(kPoints);
    for (int s = 0; s < kPoints;) {
        if (!insert || s == kPoints - 1 || !(g(s) * 1000.0 < txHz && txHz < g(s + 1) * 1000.0)) {
            grid[size_t(s)] = g(s);
            ++s;
        } else if (s == 6) {
            // Never in place of the receiving frequency: beside it, in place of the next point.
            grid[6] = g(6);
            grid[7] = txHz / 1000.0;
            s = 8;
        } else if (std::fabs(txHz - g(s + 1) * 1000.0) < std::fabs(txHz - g(s) * 1000.0) && s + 1 != 6) {
            grid[size_t(s)] = g(s);
            grid[size_t(s + 1)] = txHz / 1000.0;
            s += 2;
        } else {
            grid[size_t(s)] = txHz / 1000.0;
            ++s;
        }
    }
    return grid;
}

void CPageProv511::BuildTemplate()
{
    using plat::DialogControl;
    plat::DialogTemplate dialog{400, 236, {
        {DialogControl::group, 991, {4, 4, 392, 228}},
        {DialogControl::label, plat::IDC_STATIC, {14, 12, 44, 8}, "F, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {62, 12, 44, 8}, "Zвх, Ом"},
    }};
    for (int i = 0; i < kPoints; ++i) {
        const int y = 22 + 14 * i;
        dialog.items.push_back({DialogControl::custom, 998 + i, {14, y, 44, 12}, "", nullptr, 0, NewCellEdit});
        dialog.items.push_back(
            {DialogControl::edit, 998 + kResultCell + i, {62, y, 44, 12}, "", nullptr, plat::ES_READONLY});
    }
    const std::vector<plat::DialogItem> rest = {
        {DialogControl::group, plat::IDC_STATIC, {114, 10, 110, 30}, "ВЧ генератор"},
        {DialogControl::label, plat::IDC_STATIC, {120, 24, 8, 8}, "U"},
        {DialogControl::custom, 998 + kLevelCell, {130, 22, 30, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, plat::IDC_STATIC, {162, 24, 10, 8}, "B,"},
        {DialogControl::label, plat::IDC_STATIC, {174, 24, 8, 8}, "F"},
        {DialogControl::label, IDC_GEN_FREQ, {182, 24, 28, 8}},
        {DialogControl::label, plat::IDC_STATIC, {211, 24, 12, 8}, "Гц"},
        {DialogControl::group, plat::IDC_STATIC, {228, 10, 58, 30}, "ВЧ амперметр"},
        {DialogControl::label, plat::IDC_STATIC, {234, 24, 8, 8}, "I"},
        {DialogControl::label, IDC_CURRENT, {242, 24, 28, 8}},
        {DialogControl::label, plat::IDC_STATIC, {272, 24, 12, 8}, "mА"},
        {DialogControl::group, plat::IDC_STATIC, {290, 10, 98, 30}, "Селективный вольтметр"},
        {DialogControl::label, plat::IDC_STATIC, {296, 24, 8, 8}, "U"},
        {DialogControl::label, IDC_VOLTAGE, {306, 24, 34, 8}},
        {DialogControl::label, plat::IDC_STATIC, {342, 24, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {114, 46, 274, 8},
         "Норма входного сопротивления на рабочей полосе частот: от 45 до 125", nullptr, plat::WS_HIDDEN},
        {DialogControl::group, IDC_GRAPH, {114, 46, 274, 160}, "", nullptr, plat::WS_HIDDEN},
        {DialogControl::button, 1059, {14, 212, 50, 14}, "Старт"},
        {DialogControl::button, 1056, {70, 212, 50, 14}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
        {DialogControl::label, 1060, {70, 215, 12, 8}, "|"},
    };
    dialog.items.insert(dialog.items.end(), rest.begin(), rest.end());
    plat::BuildDialogTemplate(*this, dialog);
}

plat::BOOL CPageProv511::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // "Дальше" (and the ids of the buttons this dialog lacks) do nothing: the page walks by itself.
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && (id == 1056 || id == 1057 || id == 1058))
        return plat::TRUE;
    return CFirstLinePage::OnPageCommand(wParam, lParam);
}

double CPageProv511::CellNumber(int i) const { return std::atof(m_strCell[size_t(i)].c_str()); }

void CPageProv511::OnFirstActivation()
{
    SetUpGraph();
    // A level never recorded is 4 V, and the edit shows it rather than the cell's initial text.
    if (Initial(m_strCell[kLevelCell]))
        m_strCell[kLevelCell] = "4.0";
    m_dLevelSet = CellNumber(kLevelCell);
    TakeHeader();
    if (Initial(m_strCell[0]))
        WriteGrid();
    UpdateDataGuarded(plat::FALSE);
    m_graph.SetMinMaxX(m_dRxFreq - kSpanHz, m_dRxFreq + kSpanHz);
    m_graph.SetMinX(m_dRxFreq - kSpanHz);
    m_graph.SetMaxX(m_dRxFreq + kSpanHz);
    PlotStoredResults();
    FitFrequencyRange();
    RedrawGraph();
}

void CPageProv511::SetUpGraph()
{
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetTypeProw(4);
    m_graph.SetStateMarker(-1, -1, -1);
    m_graph.ClearColl();
    m_graph.ClearCollInscription(-1);
    AddFrequencyInscriptions(m_graph);
    AddImpedanceInscriptions(m_graph);
    m_graph.SetMinMaxY(0, 1);
}

void CPageProv511::TakeHeader()
{
    const CHeaderReader header = HeaderReader();
    m_dRxFreq = header.ChannelOrUnfilled(header.Hz(CHeaderField::receive));
    m_dTxFreq = header.Hz(CHeaderField::transmit);
}

void CPageProv511::WriteGrid()
{
    const std::vector<double> grid = FrequencyGrid(m_dRxFreq, m_dTxFreq);
    for (int i = 0; i < kPoints; ++i) {
        m_strCell[size_t(i)] = plat::Format("%0.1f", grid[size_t(i)]);
        m_strCell[size_t(kResultCell + i)] = "---";
    }
}

void CPageProv511::PlotStoredResults()
{
    for (int i = 0; i < kPoints; ++i) {
        const std::string& text = m_strCell[size_t(kResultCell + i)];
        if (text.empty() || text[0] == 'T' || text[0] == '-')
            continue;
        double x = CellNumber(i) * 1000.0;
        double z = CellNumber(kResultCell + i);
        m_graph.AddPointToColl(x, z, 1, 1, 0, 0);
    }
}

void CPageProv511::FitFrequencyRange()
{
    double max = -1.0, min = 1e13;
    for (int i = 0; i < kPoints; ++i) {
        const double v = CellNumber(i);
        max = std::max(max, v);
        min = std::min(min, v);
    }
    max *= 1000.0;
    min *= 1000.0;
    const auto inBand = [this](double hz) { return hz >= m_dHfMin && hz <= m_dHfMax; };
    if (inBand(min) && inBand(max))
        m_graph.SetMinMaxX(min, max);
    if (inBand(min))
        m_graph.SetMinX(min);
    if (inBand(max))
        m_graph.SetMaxX(max);
}

void CPageProv511::RedrawGraph()
{
    m_graph.ShowGraph();
    m_graph.update();
}

void CPageProv511::ResetResults()
{
    for (int i = 0; i < kPoints; ++i)
        m_strCell[size_t(kResultCell + i)] = "---";
}

bool CPageProv511::ValidateStart()
{
    // The graph keeps the points of earlier runs and of the protocol.
    FitFrequencyRange();
    RedrawGraph();
    return true;
}

void CPageProv511::PrepareRun()
{
    m_walk.Start();
    m_noValue.Hit();
    m_dLevel = m_dLevelSet;
    m_dFreq = CellNumber(0) * 1000.0;
}

void CPageProv511::SwitchOnInstruments()
{
    const int tizm = int(Records().MeasureTimeCode(kHfMeter));
    SendMessageToFrame(UM_HFGEN, CMD_ON, tizm);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(IDC_GEN_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
    SendMessageToFrame(UM_HFMULT, CMD_ON, tizm);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_I, 1);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_AMMETER);
    Records().RequestSelV(kSelVRange, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter));
    // The host reads the request from its own view of the record.
    SendMessageToFrame(UM_SELV, CMD_ON, 0);
    SetCurrentPoint(m_nPoint);
    WaitStillBusy(kSettleSeconds);
}

void CPageProv511::OnStopRun()
{
    for (int id : {IDC_CURRENT, IDC_VOLTAGE, IDC_GEN_FREQ})
        SetDlgItemText(id, QString());
    FitFrequencyRange();
    RedrawGraph();
}

void CPageProv511::OnTick()
{
    double voltage = 0.0, current = 0.0;
    if (!ReadPoint(voltage, current))
        return;
    if (m_point.MoveRange(voltage, current)) {
        m_bBusy = 0;
        return;
    }
    RecordPoint(voltage, current);
    switch (m_walk.Advance([this](int point) { Retune(point); }, kSettleSeconds)) {
    case CRowWalk::Next::pastLast:
        m_bBusy = 0;
        OnStartStop();
        return;
    case CRowWalk::Next::stopped:
        return;
    case CRowWalk::Next::retuned:
        m_bBusy = 0;
        return;
    }
}

bool CPageProv511::ReadPoint(double& voltage, double& current)
{
    if (!m_point.Read(voltage, current))
        return false;
    if (voltage >= 0.0 && current >= 0.0) {
        m_noValue.Hit();
        return true;
    }
    // Nine misses in a row are retried; the tenth goes on with what it read.
    if (m_noValue.Miss() == CNoValueRule::Then::retry) {
        m_bBusy = 0;
        return false;
    }
    return true;
}

void CPageProv511::RecordPoint(double voltage, double current)
{
    SetDlgItemText(IDC_CURRENT, QString::fromStdString(plat::Format("%0.1f", current * 1000.0)));
    SetDlgItemText(IDC_VOLTAGE, QString::fromStdString(plat::Format("%0.3f", voltage)));
    // A meter still without a value leaves the point unmeasured: no huge or zero Zвх.
    if (voltage < 0.0 || current < 0.0)
        return;
    double z = CResistancePoint::Resistance(voltage, current);
    m_graph.AddPointToColl(m_dFreq, z, 1, 1, 0, 0);
    m_graph.ShowGraph();
    m_strCell[size_t(kResultCell + m_nPoint)] = ResistanceText(z);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv511::Retune(int point)
{
    m_dFreq = CellNumber(point) * 1000.0;
    SetCurrentPoint(point);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SetDlgItemText(IDC_GEN_FREQ, QString::fromStdString(plat::Format("%0.0f", m_dFreq)));
}

void CPageProv511::SetCurrentPoint(int point)
{
    std::vector<QWidget*> results;
    for (int i = 0; i < kPoints; ++i)
        results.push_back(CellEdit(kResultCell + i));
    m_colours.Paint(results, m_bRunning ? point : -1);
}

}  // namespace morvane
