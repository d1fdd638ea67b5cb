// CPageProv51: the sweep across the line filter, its refinement past the minimum and the
// tuning frequency.
#include "PageProv51.h"

#include "GraphInscriptions.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace wistrop {

namespace {

constexpr int kHfMultimeter = 2;
constexpr double kHalfSpan = 10000.0;  // Hz on each side of f0
constexpr double kStepParts = 100.0;   // the coarse step is f0 over it
constexpr double kSettleSeconds = 0.5;
constexpr double kAtFreq0 = 0.1;  // Hz

CPageProvRule Rule()
{
    CPageProvRule rule;
    rule.timer = CPageTimerRule::MeasureTime(kHfMultimeter, 0.5);
    rule.instruments = {UM_HFMULT, UM_HFGEN};
    rule.nShownCells = 5;
    return rule;
}

CStoredCurveRule CurveRule()
{
    // 72 pairs in cells 5 to 148; a fresh protocol's texts read as 0 and draw nothing.
    return {5, 72, "-999999", "%0.2f", false, true, std::numeric_limits<double>::min()};
}

// A fall, then the minimum passed when the voltage rises: two steps back, a tenth of the step
// up to one coarse step past the rise.
CSweepRefinementRule RefinementRule()
{
    using Direction = CSweepChange::Direction;
    return {CSweepChange{Direction::fall, 1.0}, {Direction::rise, 1.0}, 1.0, 2.0, 10.0, 0.0};
}

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host)
    : CCurvePage(IDD, kCells, Rule(), CurveRule(), kCells, host), m_sweep(RefinementRule())
{
    setWindowTitle(QStringLiteral("Проверка"));
}

void CPageProv51::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    constexpr plat::UINT hidden = plat::WS_HIDDEN | plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {433, 322, {
        {DialogControl::group, IDC_FRAME, {4, 4, 425, 314}},
        {DialogControl::frame, kGraphPlaceholder, {12, 12, 409, 196}},
        {DialogControl::group, IDC_STATIC, {12, 214, 136, 72}, "Параметры проверки"},
        {DialogControl::label, IDC_STATIC, {20, 230, 40, 8}, "Fнач"},
        {DialogControl::edit, IDC_START, {62, 228, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {122, 230, 18, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {20, 248, 40, 8}, "Fкон"},
        {DialogControl::edit, IDC_END, {62, 246, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {122, 248, 18, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {20, 266, 40, 8}, "U ген."},
        {DialogControl::edit, IDC_LEVEL, {62, 264, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {122, 266, 18, 8}, "В"},
        {DialogControl::group, IDC_STATIC, {154, 214, 96, 72}, "Измерено"},
        {DialogControl::edit, IDC_READING, {162, 230, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {222, 232, 18, 8}, "В"},
        {DialogControl::edit, IDC_FREQUENCY, {162, 248, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {222, 250, 18, 8}, "Гц"},
        {DialogControl::group, IDC_STATIC, {256, 214, 165, 72}, "Расчётные значения"},
        {DialogControl::label, IDC_STATIC, {262, 230, 26, 8}, "Uлф"},
        {DialogControl::edit, IDC_FIRST_CELL, {290, 228, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {334, 230, 52, 8}, "В, на частоте"},
        {DialogControl::edit, IDC_FIRST_CELL + 4, {262, 244, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {316, 246, 12, 8}, "Гц"},
        {DialogControl::edit, IDC_FIRST_CELL + 2, {334, 244, 80, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {262, 264, 26, 8}, "fнастр"},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {290, 262, 40, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {334, 264, 12, 8}, "Гц"},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {348, 262, 66, 12}, "", nullptr, readOnly},
        {DialogControl::button, IDC_START_STOP, {12, 294, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {78, 298, 20, 8}, "|"},
        {DialogControl::button, 1176, {0, 0, 10, 10}, "Дальше", nullptr, hidden},
    }});
}

void CPageProv51::DoDataExchange(plat::CDataExchange* pDX)
{
    CCurvePage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_START, m_dFreqStart);
    plat::DDX_Text(pDX, IDC_END, m_dFreqEnd);
    plat::DDX_Text(pDX, IDC_LEVEL, m_dGenLevel);
}

void CPageProv51::OnFirstActivation()
{
    PlaceCurveGraph();
    AddFrequencyInscriptions(m_graph);
    AddVoltageInscriptions(m_graph, 2);
    m_graph.SetMinMaxY(0, m_dGenLevel * 0.5);
    m_dFreq0 = HeaderReader().Hz(CHeaderField::receive);
    if (m_strCell[4] == "T5")
        m_strCell[4] = plat::Format("%0.0f", m_dFreq0);
    m_dFreqStart = m_dFreq0 - kHalfSpan;
    m_dFreqEnd = m_dFreq0 + kHalfSpan;
    UpdateDataGuarded(plat::FALSE);
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqEnd);
    RedrawKept();
}

bool CPageProv51::ValidateStart()
{
    // Without the transceiver's frequency the sweep would have no step.
    if (m_dFreq0 > 0.0)
        return true;
    ShowMessage("Укажите рабочую частоту проверки в графе \"Частота приемопередатчика\"");
    return false;
}

void CPageProv51::ResetResults()
{
    UpdateDataGuarded(plat::TRUE);
    m_strCell[4] = plat::Format("%0.0f", m_dFreq0);
    m_bAtFreq0 = false;
    for (int i = 0; i < 4; ++i)
        m_strCell[size_t(i)] = "не опр.";
    ClearCurve();
    m_strCell[kLevelCell] = plat::Format("%0.2f", m_dGenLevel);
}

void CPageProv51::SwitchOnInstruments()
{
    EnableEdits({IDC_START, IDC_END, IDC_LEVEL}, false);
    UpdateDataGuarded(plat::TRUE);
    m_dLevel = m_dGenLevel;
    m_sweep.Start(m_dFreqStart, m_dFreq0 / kStepParts, m_dFreqStart);
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqEnd);
    m_graph.ShowGraph();
    const int hfTime = int(Records().MeasureTimeCode(kHfMultimeter));
    SendMessageToFrame(UM_HFGEN, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_sweep.Position()});
    ShowNumber(IDC_FREQUENCY, "%0.0f", m_sweep.Position());
    SendMessageToFrame(UM_HFMULT, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    WaitStillBusy(1.5);
}

void CPageProv51::OnTick()
{
    if (!RequestReadingSettled(UM_HFMULT, MeterTimeMs(kHfMultimeter) / 500.0))
        return;
    const double volts = Records().HfVoltage();
    if (volts < 0.0 || AutoRange(UM_HFMULT, volts, CMD_READ_U, 1.0)) {
        m_bBusy = 0;
        return;
    }
    if (m_sweep.Take(volts) == CSweepRefinement::Then::steppedBack) {
        Retune();
        return;
    }
    RecordPoint(volts);
    NextFrequency();
    if (m_sweep.Position() > m_dFreqEnd) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    Retune();
}

void CPageProv51::Retune()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_sweep.Position()});
    ShowNumber(IDC_FREQUENCY, "%0.0f", m_sweep.Position());
    if (WaitStillBusy(kSettleSeconds))
        m_bBusy = 0;
}

void CPageProv51::RecordPoint(double volts)
{
    const double hertz = m_sweep.Position();
    ShowNumber(IDC_READING, "%0.3f", volts);
    AddPoint(hertz, volts);
    if (m_bAtFreq0 && std::fabs(hertz - m_dFreq0) < kAtFreq0) {
        m_strCell[0] = plat::Format("%0.2f", volts);
        m_strCell[2] = Verdict(volts <= 0.1 * m_dLevel);
    }
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv51::NextFrequency()
{
    m_sweep.Advance();
    // The sweep is put on f0 itself the first time it reaches it.
    if (!m_bAtFreq0 && m_sweep.Position() >= m_dFreq0) {
        m_sweep.MoveTo(m_dFreq0);
        m_bAtFreq0 = true;
    }
}

void CPageProv51::OnStopRun()
{
    m_bAtFreq0 = false;
    EnableEdits({IDC_START, IDC_END, IDC_LEVEL}, true);
    ClearEdits({IDC_FREQUENCY, IDC_READING});
    FindTuning();
}

void CPageProv51::FindTuning()
{
    const int count = m_graph.GetCountPoints();
    double lowest = 0.0, lowestAt = 0.0;
    for (int i = 0; i < count; ++i) {
        double hertz = 0, volts = 0;
        m_graph.GetAtPoint(i, hertz, volts);
        if (i == 0 || volts < lowest) {
            lowest = volts;
            lowestAt = hertz;
        }
    }
    if (count == 0)
        return;
    m_strCell[1] = plat::Format("%0.2f", lowestAt);
    m_strCell[3] = Verdict(std::fabs(lowestAt - m_dFreq0) <= m_dFreq0 / 50.0);
}

}  // namespace wistrop
