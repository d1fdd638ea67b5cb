// CPageProv51: the sweep across the line filter, its refinement past the minimum and the
// tuning frequency.
#include "PageProv51.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace wistrop {

namespace {

// Sweeps the generator across the line filter and finds the frequency of the lowest voltage. A
// start resets the cells and switches the instruments on; after that each tick takes one reading,
// records it and tunes to the next frequency, until the end is passed or the run is stopped.
// m_sweep holds the position and decides when to go back with a finer step, and m_bAtFreq0
// remembers that f0 has been reached. The stop then searches the points kept in the graph for the
// minimum.
constexpr double kHalfSpan = 10000.0;  // Hz on each side of f0
// At f0 = 100 kHz the coarse step is 1 kHz, about 20 steps over the default span; at 500 kHz it is
// 5 kHz and only 4 steps.
constexpr double kStepParts = 100.0;   // the coarse step is f0 over it
constexpr double kPage51SettleSeconds = 0.5;
constexpr double kAtFreq0 = 0.1;  // Hz

CStoredCurveRule Page51CurveRule()
{
    // 72 pairs in cells 5 to 148; a fresh protocol's texts read as 0 and draw nothing.
    return {5, 72, "-999999", "%0.2f", false, true, std::numeric_limits<double>::min()};
}

// A fall, then the minimum passed when the voltage rises: two steps back, a tenth of the step
// up to one coarse step past the rise.
CSweepRefinementRule Page51RefinementRule()
{
    using Direction = CSweepChange::Direction;
    // With a coarse step of 1 kHz and a rise seen at 101 kHz, the sweep returns to 99 kHz and goes
    // on in steps of 100 Hz up to 102 kHz.
    return {CSweepChange{Direction::fall, 1.0}, {Direction::rise, 1.0}, 1.0, 2.0, 10.0, 0.0};
}

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host)
    : CFrequencySweepPage(IDD, kCells, 5, Page51CurveRule(), host), m_sweep(Page51RefinementRule())
{
    setWindowTitle(QStringLiteral("Проверка"));
    m_dGenLevel = 5.0;
}

void CPageProv51::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    plat::DialogTemplate tmpl{433, 322, {
        {DialogControl::group, IDC_FRAME, {4, 4, 425, 314}},
        {DialogControl::frame, kGraphPlaceholder, {12, 12, 409, 170}},
        {DialogControl::group, IDC_STATIC, {130, 188, 291, 124}, "Расчётные значения"},
        {DialogControl::label, IDC_STATIC, {136, 204, 26, 8}, "Uлф"},
        {DialogControl::edit, IDC_FIRST_CELL, {164, 202, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {212, 204, 52, 8}, "В, на частоте"},
        {DialogControl::edit, IDC_FIRST_CELL + 4, {266, 202, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {320, 204, 12, 8}, "Гц"},
        {DialogControl::edit, IDC_FIRST_CELL + 2, {336, 202, 78, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {136, 224, 26, 8}, "fнастр"},
        {DialogControl::edit, IDC_FIRST_CELL + 1, {164, 222, 60, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {228, 224, 12, 8}, "Гц"},
        {DialogControl::edit, IDC_FIRST_CELL + 3, {336, 222, 78, 12}, "", nullptr, readOnly},
        {DialogControl::button, IDC_START_STOP, {136, 292, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {202, 296, 20, 8}, "|"},
        {DialogControl::button, 1176, {0, 0, 10, 10}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
    }};
    const std::vector<plat::DialogItem> sweep = SweepItems(12, 188, "Fнач", "Fкон");
    tmpl.items.insert(tmpl.items.end(), sweep.begin(), sweep.end());
    plat::BuildDialogTemplate(*this, tmpl);
}

void CPageProv51::OnFirstActivation()
{
    PrepareSweep(m_dGenLevel * 0.5);
    // "T5" is the initial text of cell 4. A protocol that already holds a frequency keeps it.
    if (m_strCell[4] == "T5")
        m_strCell[4] = plat::Format("%0.0f", m_dFreq0);
    m_dFreqStart = m_dFreq0 - kHalfSpan;
    m_dFreqEnd = m_dFreq0 + kHalfSpan;
    UpdateDataGuarded(plat::FALSE);
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqEnd);
    RedrawKept();
}

void CPageProv51::ResetResults()
{
    // Reading the fields has to come first: done after the reset, it would bring the old results
    // back into the cells.
    UpdateDataGuarded(plat::TRUE);
    m_strCell[4] = plat::Format("%0.0f", m_dFreq0);
    m_bAtFreq0 = false;
    // These four stay undetermined unless the run earns them: cells 0 and 2 need a reading at f0,
    // cells 1 and 3 at least one point.
    for (int i = 0; i < 4; ++i)
        m_strCell[size_t(i)] = "не опр.";
    ClearCurve();
    m_strCell[kLevelCell] = plat::Format("%0.2f", m_dGenLevel);
}

void CPageProv51::SwitchOnInstruments()
{
    LockSetup(true);
    UpdateDataGuarded(plat::TRUE);
    // The run keeps its own copy of the level, which sets the generator and also the limit for the
    // voltage at f0.
    m_dLevel = m_dGenLevel;
    m_sweep.Start(m_dFreqStart, m_dFreq0 / kStepParts, m_dFreqStart);
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqEnd);
    m_graph.ShowGraph();
    const int hfTime = int(Records().MeasureTimeCode(kHfMeter));
    SendMessageToFrame(UM_HFGEN, CMD_ON, hfTime);
    TuneGenerator(m_sweep.Position(), m_dLevel);
    SendMessageToFrame(UM_HFMULT, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    WaitStillBusy(1.5);
}

void CPageProv51::OnTick()
{
    // Milliseconds divided by 500 give twice the measuring time in seconds: 200 ms makes a wait of
    // 0.4 s.
    if (!RequestReadingSettled(UM_HFMULT, MeterTimeMs(kHfMeter) / 500.0))
        return;
    const double volts = Records().HfVoltage();
    // A negative voltage or a changed range gives no point. The sweep hasn't advanced yet, so the
    // next tick reads at the same frequency.
    if (volts < 0.0 || AutoRange(UM_HFMULT, volts, CMD_READ_U, 1.0)) {
        m_bBusy = 0;
        return;
    }
    // The reading that triggers the step back isn't recorded; the sweep is already at the earlier
    // frequency and only the generator has to follow.
    if (m_sweep.Take(volts) == CSweepRefinement::Then::steppedBack) {
        Retune();
        return;
    }
    RecordPoint(volts);
    NextFrequency();
    // The comparison is strict, so a point exactly at the end frequency is still measured. The
    // busy flag is cleared before OnStartStop ends the run.
    if (m_sweep.Position() > m_dFreqEnd) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    Retune();
}

void CPageProv51::Retune()
{
    TuneGenerator(m_sweep.Position(), m_dLevel);
    if (WaitStillBusy(kPage51SettleSeconds))
        m_bBusy = 0;
}

void CPageProv51::RecordPoint(double volts)
{
    const double hertz = m_sweep.Position();
    ShowNumber(IDC_READING, "%0.3f", volts);
    AddPoint(hertz, volts);
    // The flag alone would stay true for later points, so the frequency is compared too. The limit
    // is a tenth of the level: at 5 V, 0.5 V still passes.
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
        // With f0 = 300 kHz the steps are 3 kHz from 290, and 299 would be followed by 302; the
        // sweep is set to 300 instead. Without the flag each later step would be pulled back to f0
        // and the sweep would never end.
        m_sweep.MoveTo(m_dFreq0);
        m_bAtFreq0 = true;
    }
}

void CPageProv51::OnStopRun()
{
    m_bAtFreq0 = false;
    LockSetup(false);
    FindTuning();
}

// Goes through all points, the first one giving the starting value. The comparison is strict, so
// of equal minima the earliest in the graph wins.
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
    // Without points, cells 1 and 3 keep the undetermined text from the reset.
    if (count == 0)
        return;
    m_strCell[1] = plat::Format("%0.2f", lowestAt);
    // Within 2 % of f0 either way: at 100 kHz, from 98 to 102 kHz.
    m_strCell[3] = Verdict(std::fabs(lowestAt - m_dFreq0) <= m_dFreq0 / 50.0);
}

}  // namespace wistrop
