// CPageProv82: the ranges, the sweep of 21 points, the reading on every second tick and the
// band found at the stop.
#include "AkaPageProv82.h"

#include "BandEdgeSearch.h"
#include "GraphInscriptions.h"
#include "LineFilterBand.h"
#include "MeasurementHelpers.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cmath>
#include <cstdlib>

namespace aka {

namespace {

constexpr int kHfMeter = 2, kSelVMeter = 3;  // elements of the measurement-time list
constexpr int kStartRange = 4;
constexpr double kRangeSettle = 2.0;  // s
constexpr const char* kNotMeasured = "не изм.";

CPageProvRule Rule()
{
    return {.timer = CPageTimerRule::MeasureTime(kHfMeter, 1.0, kSelVMeter), .instruments = {UM_HFMULT, UM_HFGEN, UM_SELV}};
}

CSweptCurveRule CurveRule()
{
    // Cells never filled read as 0 Hz: they are passed over, never drawn.
    return {.nBaseCell = 8, .nPairs = 70, .sentinel = "-9999", .format = "%0.3f", .dRedrawFrom = 1.0};
}

QWidget* NewTeskEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

}  // namespace

const std::vector<CPageProv82::CRange>& CPageProv82::Ranges()
{
    static const std::vector<CRange> ranges = {
        {60000.0, {36000.0, 60000.0, 3000.0, 5000.0}, 75.0},
        {120000.0, {60500.0, 120000.0, 4000.0, 6000.0}, 75.0},
        {300000.0, {120500.0, 300000.0, 11500.0, 14500.0}, 75.0},
        {400000.0, {300500.0, 400000.0, 17500.0, 22500.0}, 75.0},
        {2500000.0, {401000.0, 2500000.0, 22000.0, 28000.0}, 75.0},
    };
    return ranges;
}

CPageProv82::CPageProv82(CLineFilterRule rule, CHostConnection* host)
    : CPageProv(IDD, kCells, Rule(), kCells, host), m_lineRule(rule), m_sweep(CurveRule())
{
    setWindowTitle(QStringLiteral("Измерение ЛФ"));
    m_strCell[0] = "36";
    for (int i = 1; i <= kAttenuationCell; ++i)
        m_strCell[size_t(i)].clear();
}

double CPageProv82::Attenuation(double u1, double u2) const
{
    return LineFilterAttenuation(u2, u1, m_dR1, m_dR2, m_lineRule.dLeastHfReading);
}

void CPageProv82::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    constexpr plat::UINT disabled = plat::WS_DISABLED;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    std::vector<plat::DialogItem> items = {
        {DialogControl::group, IDC_FRAME, {4, 4, 345, 293}},
        {DialogControl::frame, IDC_GRAPH, {10, 12, 329, 124}},
        {DialogControl::label, plat::IDC_STATIC, {12, 144, 118, 8}, "Выдаем ВЧ генератором"},
        {DialogControl::edit, IDC_LEVEL, {132, 142, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {174, 144, 12, 8}, "В,"},
        {DialogControl::edit, IDC_FREQUENCY, {188, 142, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {230, 144, 16, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {12, 160, 118, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::edit, IDC_HF, {132, 158, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {174, 160, 10, 8}, "В"},
        {DialogControl::label, plat::IDC_STATIC, {12, 176, 118, 8}, "Затухание"},
        {DialogControl::edit, IDC_ATTENUATION, {132, 174, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {174, 176, 12, 8}, "дБ"},
        {DialogControl::label, plat::IDC_STATIC, {12, 192, 118, 8}, "Измерено селективным вольтметром", nullptr, hidden},
        {DialogControl::edit, IDC_SELV, {132, 190, 40, 12}, "", nullptr, readOnly | hidden},
        {DialogControl::label, plat::IDC_STATIC, {250, 144, 12, 8}, "R1"},
        {DialogControl::edit, IDC_R1, {264, 142, 32, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {298, 144, 16, 8}, "Ом"},
        {DialogControl::label, plat::IDC_STATIC, {250, 160, 12, 8}, "R2"},
        {DialogControl::custom, IDC_R2, {264, 158, 32, 12}, "", nullptr, 0, NewTeskEdit},
        {DialogControl::label, plat::IDC_STATIC, {298, 160, 16, 8}, "Ом"},
        {DialogControl::label, plat::IDC_STATIC, {250, 176, 8, 8}, "F"},
        {DialogControl::edit, IDC_BAND_LOW, {264, 174, 28, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {294, 176, 6, 8}, "-"},
        {DialogControl::edit, IDC_BAND_HIGH, {300, 174, 28, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {330, 176, 16, 8}, "кГц"},
        {DialogControl::group, plat::IDC_STATIC, {10, 208, 333, 64}, "Рачетные значения и нормы, в кГц"},
        {DialogControl::custom, IDC_FIRST_CELL, {300, 278, 30, 12}, "", nullptr, hidden, NewTeskEdit},
        {DialogControl::button, IDC_START_STOP, {10, 278, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {66, 281, 12, 8}, "|"},
        {DialogControl::button, 1176, {90, 278, 40, 14}, "Дальше", nullptr, hidden | disabled},
        {DialogControl::button, 1177, {134, 278, 40, 14}, "Назад", nullptr, hidden | disabled},
        {DialogControl::button, 1178, {178, 278, 40, 14}, "Записать", nullptr, hidden | disabled},
    };
    const struct {
        const char* label;
        int x, y, width;
    } results[] = {{"для диапазона", 16, 222, 58}, {"Fн", 16, 238, 12},    {"Fв", 96, 238, 12},
                   {"f (полоса)", 176, 238, 40},    {"Норма", 16, 254, 28}, {"F0ср", 176, 222, 40},
                   {"Рабочее затухание на частоте передачи, дБ", 104, 254, 170}};
    for (int cell = 1; cell <= kAttenuationCell; ++cell) {
        const auto& r = results[cell - 1];
        const int editX = r.x + r.width + 2;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {r.x, r.y + 2, r.width, 8}, r.label});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + cell, {editX, r.y, 54, 12}, "", nullptr, disabled});
    }
    plat::BuildDialogTemplate(*this, {353, 301, items});
}

void CPageProv82::DoDataExchange(plat::CDataExchange* pDX)
{
    for (int i = 0; i <= kAttenuationCell; ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
    plat::DDX_Text(pDX, IDC_R2, m_dR2);
}

plat::BOOL CPageProv82::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::EN_KILLFOCUS && id == IDC_FIRST_CELL) {
        TakeFrequency();
        return plat::TRUE;
    }
    // Next, Back and Record are hidden and do nothing.
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= 1176 && id <= 1178)
        return plat::TRUE;
    return CPageProv::OnPageCommand(wParam, lParam);
}

void CPageProv82::FillNormTexts()
{
    WriteRangeCells(m_strCell, Ranges()[size_t(m_nRange)].band);
    for (int cell : {2, 3, 4, 6, 7})
        m_strCell[size_t(cell)] = kNotMeasured;
    m_sweep.ResetCells(m_strCell);
}

void CPageProv82::TakeFrequency()
{
    const double before = m_dTransmit;
    UpdateDataGuarded(plat::TRUE);
    m_dTransmit = std::atof(m_strCell[0].c_str()) * 1000.0;
    if (std::fabs(m_dTransmit - before) > 0.01)
        FillNormTexts();
    const double kept = std::clamp(m_dTransmit, WorkingMin(), WorkingMax());
    if (kept != m_dTransmit)
        m_strCell[0] = plat::Format("%0.3f", kept / 1000.0);
    m_dTransmit = std::atof(m_strCell[0].c_str()) * 1000.0;
    const std::vector<CRange>& ranges = Ranges();
    for (size_t r = 0; r < ranges.size(); ++r)
        if (ranges[r].upTo >= m_dTransmit) {
            m_nRange = int(r);
            break;
        }
    m_dR1 = ranges[size_t(m_nRange)].r1;
    WriteRangeCells(m_strCell, ranges[size_t(m_nRange)].band);
    SetDlgItemText(IDC_R1, QString::fromStdString(plat::Format("%0.0f", m_dR1)));
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv82::ResetGraph()
{
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, 0);
    m_graph.SetMinMaxX(m_dTransmit - HalfWidth(), m_dTransmit + HalfWidth());
    AddGraphInscriptions(m_graph, 1);
}

void CPageProv82::OnFirstActivation()
{
    m_dBandLowKHz = HeaderReader().KHz(CHeaderField::bandLower);
    m_strCell[0] = plat::Format("%0.0f", m_dBandLowKHz + 2.0);
    SetDlgItemText(IDC_BAND_LOW, QString::fromStdString(plat::Format("%0.0f", m_dBandLowKHz)));
    SetDlgItemText(IDC_BAND_HIGH, QString::fromStdString(plat::Format("%0.0f", m_dBandLowKHz + 4.0)));
    UpdateDataGuarded(plat::FALSE);
    CreateGraphOverControl(&m_graph, IDC_GRAPH);
    m_graph.SetStateMarker(0.7, -1, -1);
    AddFrequencyInscriptions(m_graph);
    m_graph.SetMinMaxY(0, 1);
    m_dTransmit = std::atof(m_strCell[0].c_str()) * 1000.0;
    TakeFrequency();
    ResetGraph();
    m_sweep.Redraw(m_strCell, m_graph);
    m_graph.ShowGraph();
    TakeFrequency();
}

bool CPageProv82::ValidateStart()
{
    if (m_dBandLowKHz == 0.0) {
        plat::AfxMessageBox(m_lineRule.nBandRefusal, plat::MB_ICONERROR);
        return false;
    }
    return true;
}

void CPageProv82::ResetResults()
{
    UpdateDataGuarded(plat::TRUE);
    FillNormTexts();
    UpdateDataGuarded(plat::FALSE);
    m_dTransmit = std::atof(m_strCell[0].c_str()) * 1000.0;
    TakeFrequency();
    ResetGraph();
    m_graph.ShowGraph();
    m_points.clear();
    m_dLevel = kLevel;
    m_dAttAtTransmit = kNoAttenuation;
    m_sweep.Start(m_dTransmit, HalfWidth() / 10.0);
    m_sweep.MoveTo(-10);
    m_dFreq = m_sweep.Frequency();
}

void CPageProv82::SwitchOnInstruments()
{
    const int hfTime = int(Records().MeasureTimeCode(kHfMeter));
    SendMessageToFrame(UM_HFMULT, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, kStartRange);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_HFGEN, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_SELV, CMD_ON,
                       Records().RequestSelV(kStartRange, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter)));
    ShowNumber(IDC_LEVEL, m_dLevel);
    ShowNumber(IDC_FREQUENCY, m_dFreq / 1000.0);
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 500.0))
        return;
    m_bDiscard = true;
    EnableDlgItem(IDC_FIRST_CELL, false);
    EnableDlgItem(IDC_R2, false);
}

void CPageProv82::ShowNumber(int id, double value)
{
    SetDlgItemText(id, QString::fromStdString(plat::Format("%0.3f", value)));
}

bool CPageProv82::ReadMeters()
{
    if (!WaitStillBusy(0.5))
        return false;
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, int(Records().MeasureTimeCode(kHfMeter)));
    if (!WaitStillBusy(MeterTimeMs(kHfMeter) / 500.0))
        return false;
    m_dHfU = Records().HfVoltage();
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!WaitStillBusy(MeterTimeMs(kSelVMeter) / 400.0))
        return false;
    m_dSelU = Records().SelVLevel();
    return true;
}

bool CPageProv82::RangeMeters()
{
    // A meter without a value tells nothing of its range.
    const bool hf = m_dHfU >= 0.0 && AutoRange(UM_HFMULT, m_dHfU, CMD_READ_U, 0.0);
    const bool selV = m_dSelU >= 0.0 && AutoRange(UM_SELV, m_dSelU, CMD_READ_U, 0.0);
    if (!hf && !selV)
        return false;
    if (WaitStillBusy(kRangeSettle))
        m_bBusy = 0;
    return true;
}

void CPageProv82::OnTick()
{
    if (!ReadMeters())
        return;
    // The tick after the start and after each point, range change or reading without a value
    // only reads: the instruments settle on it.
    if (m_bDiscard) {
        m_bDiscard = false;
        m_bBusy = 0;
        return;
    }
    m_bDiscard = true;
    if (RangeMeters())
        return;
    const bool noValue = m_dHfU < 0.0 || m_dSelU < 0.0;
    if (noValue && !BadReading()) {
        m_bBusy = 0;
        return;
    }
    GoodReading();
    if (!noValue)
        RecordPoint();
    if (NextPoint())
        m_bBusy = 0;
}

void CPageProv82::RecordPoint()
{
    m_dAtt = Attenuation(m_dHfU, m_dSelU);
    ShowNumber(IDC_ATTENUATION, m_dAtt);
    ShowNumber(IDC_HF, m_dHfU);
    ShowNumber(IDC_SELV, m_dSelU);
    if (std::fabs(m_dFreq - m_dTransmit) < m_sweep.Step() / 2.0) {
        m_dAttAtTransmit = m_dAtt;
        m_strCell[kAttenuationCell] = plat::Format("%0.3f", m_dAtt);
    }
    m_points.emplace_back(m_dFreq, m_dAtt);
    m_sweep.AddPoint(m_strCell, m_graph, m_dFreq, m_dAtt);
    m_graph.ShowGraph();
    UpdateDataGuarded(plat::FALSE);
}

bool CPageProv82::NextPoint()
{
    m_sweep.Advance();
    m_dFreq = m_sweep.Frequency();
    if (m_dFreq > m_dTransmit + HalfWidth() + m_sweep.Step() / 2.0) {
        OnStartStop();
        return false;
    }
    if (m_dFreq > WorkingMax() || m_dFreq < WorkingMin()) {
        plat::AfxMessageBox(plat::Format("Частота на выходе вышла за границы рабочего диапазона (%0.1f...%0.1f Гц), "
                                         "\nпроверьте правильность подключения",
                                         WorkingMin(), WorkingMax()));
        if (IsRunning())
            OnStartStop();
        return false;
    }
    ShowNumber(IDC_LEVEL, m_dLevel);
    ShowNumber(IDC_FREQUENCY, m_dFreq / 1000.0);
    m_sweep.SendGeneratorOutput(*this, m_dLevel);
    m_sweep.RetuneSelectiveVoltmeter(*this);
    return WaitStillBusy(MeterTimeMs(kSelVMeter) / 400.0) && WaitStillBusy(0.5);
}

void CPageProv82::OnStopRun()
{
    for (int id : {IDC_HF, IDC_LEVEL, IDC_FREQUENCY, IDC_ATTENUATION, IDC_SELV})
        SetDlgItemText(id, QString());
    Evaluate();
    UpdateDataGuarded(plat::FALSE);
    EnableDlgItem(IDC_FIRST_CELL, true);
    EnableDlgItem(IDC_R2, true);
}

// Without the transmit frequency's attenuation there is no limit to find the band by.
void CPageProv82::Evaluate()
{
    if (m_dAttAtTransmit == kNoAttenuation || m_points.empty())
        return;
    const CLineFilterBand band = FindLineFilterBand(m_points, m_dAttAtTransmit + 3.0);
    m_dFreq = band.dCentre;
    if (band.edges.dLower > 0.0)
        m_strCell[2] = plat::Format("%0.3f", band.edges.dLower / 1000.0);
    if (band.edges.dUpper > 0.0)
        m_strCell[3] = plat::Format("%0.3f", band.edges.dUpper / 1000.0);
    if (WriteBandCells(m_strCell, band.edges))
        WriteRangeCells(m_strCell, Ranges()[size_t(m_nRange)].band);
}

}  // namespace aka
