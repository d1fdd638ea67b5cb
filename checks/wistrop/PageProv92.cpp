// CPageProv92: the sweep across the receiver filter, its refinement past the peak and the
// band's evaluation.
#include "PageProv92.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace wistrop {

namespace {

// Sweeps the generator over a span around f0, plots the multimeter's readings and evaluates the
// curve when the run stops. TakeSpan gives the limits, SwitchOnInstruments derives the step from
// them and starts m_sweep, and each tick then measures at the frequency tuned by the tick before.
// m_sweep decides whether a reading is recorded or the sweep steps back to go on more finely. The
// evaluation works on the points held by m_graph, so it also handles a run stopped halfway, with
// whatever points there are.
constexpr double kHighBand = 100000.0;  // Hz: above it the spans and norms go by f0
constexpr int kNewNormsYear = 1995;
// As pairs from cell 14 on, 85 points take the cells 14 to 183, within the page's 200.
constexpr int kStoredPoints = 85;
constexpr int kStepsInSpan = 20;

CStoredCurveRule Page92CurveRule()
{
    // A fresh protocol's texts read as 0 and draw nothing.
    return {14, kStoredPoints, "-999999", "%0.2f", true, true, std::numeric_limits<double>::min()};
}

// A rise by a tenth arms it; a fall by a tenth past the peak sends it back 3.5 steps.
CSweepRefinementRule Page92RefinementRule()
{
    using Direction = CSweepChange::Direction;
    // For a span of 8 kHz the step is 400 Hz, so the sweep goes back 1400 Hz from the fall and
    // goes on in steps of 40 Hz.
    return {CSweepChange{Direction::rise, 1.1}, {Direction::fall, 0.9}, 1.0, 3.5, 10.0, 0.0};
}

struct Page92Point {
    double x = 0.0, y = 0.0;
};

std::vector<Page92Point> PointsOf(graph::CGraphWnd& graph)
{
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    std::vector<Page92Point> points(size_t(std::max(graph.GetCountPoints(), 0)));
    for (size_t i = 0; i < points.size(); ++i)
        graph.GetAtPoint(int(i), points[i].x, points[i].y);
    return points;
}

}  // namespace

CPageProv92::CPageProv92(CHostConnection* host)
    : CFrequencySweepPage(IDD, kCells, 14, Page92CurveRule(), host), m_sweep(Page92RefinementRule())
{
    setWindowTitle(QStringLiteral("Проверка"));
}

// All limits are inclusive, and f0 of exactly 100 kHz still belongs to the low band. For f0 = 128
// kHz the width must be 3200 to 4480 Hz before 1995 and 1300 to 2048 Hz from 1995 on.
bool CPageProv92::WidthInTolerance(int year, double f0, double width)
{
    const bool high = f0 > kHighBand;
    if (year < kNewNormsYear)
        return high ? width >= 0.025 * f0 && width <= 0.035 * f0 : width >= 2500.0 && width <= 3000.0;
    return width >= 1300.0 && width <= (high ? 0.016 * f0 : 1600.0);
}

// Expects the offset without its sign, as WriteBand passes it; a negative one would always pass.
// At f0 = 128 kHz the limit is 640 Hz.
bool CPageProv92::CentreInTolerance(double f0, double offset)
{
    return offset <= (f0 > kHighBand ? 0.005 * f0 : 500.0);
}

void CPageProv92::BuildTemplate()
{
    using plat::DialogControl;
    using plat::IDC_STATIC;
    constexpr plat::UINT readOnly = plat::ES_READONLY;
    const auto cell = [](int i) { return IDC_FIRST_CELL + i; };
    plat::DialogTemplate tmpl{433, 322, {
        {DialogControl::group, IDC_FRAME, {4, 4, 425, 314}},
        {DialogControl::frame, kGraphPlaceholder, {12, 12, 409, 170}},
        {DialogControl::group, IDC_STATIC, {130, 188, 291, 124}, "Расчётные значения"},
        {DialogControl::label, IDC_STATIC, {136, 204, 26, 8}, "Uвых"},
        {DialogControl::edit, cell(0), {164, 202, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {212, 204, 40, 8}, "В, на fмакс"},
        {DialogControl::edit, cell(1), {254, 202, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {314, 204, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {336, 204, 14, 8}, "f0"},
        {DialogControl::edit, cell(13), {352, 202, 50, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {404, 204, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {136, 222, 12, 8}, "fн"},
        {DialogControl::edit, cell(2), {150, 220, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {200, 222, 12, 8}, "fв"},
        {DialogControl::edit, cell(3), {214, 220, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {264, 222, 12, 8}, "df"},
        {DialogControl::edit, cell(4), {278, 220, 40, 12}, "", nullptr, readOnly},
        {DialogControl::edit, cell(5), {324, 220, 78, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {136, 240, 16, 8}, "fср"},
        {DialogControl::edit, cell(6), {154, 238, 56, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {216, 240, 20, 8}, "dfср"},
        {DialogControl::edit, cell(7), {238, 238, 50, 12}, "", nullptr, readOnly},
        {DialogControl::edit, cell(8), {324, 238, 78, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {136, 258, 60, 8}, "Uвых (fн1)"},
        {DialogControl::edit, cell(9), {198, 256, 56, 12}, "", nullptr, readOnly},
        {DialogControl::edit, cell(10), {324, 256, 78, 12}, "", nullptr, readOnly},
        {DialogControl::label, IDC_STATIC, {136, 276, 60, 8}, "Uвых (fв1)"},
        {DialogControl::edit, cell(11), {198, 274, 56, 12}, "", nullptr, readOnly},
        {DialogControl::edit, cell(12), {324, 274, 78, 12}, "", nullptr, readOnly},
        {DialogControl::button, IDC_START_STOP, {136, 292, 60, 16}, "Старт"},
        {DialogControl::label, IDC_SPIN, {202, 296, 20, 8}, "|"},
        {DialogControl::button, 1176, {0, 0, 10, 10}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
    }};
    const std::vector<plat::DialogItem> sweep = SweepItems(12, 188, "fнач", "fкон");
    tmpl.items.insert(tmpl.items.end(), sweep.begin(), sweep.end());
    plat::BuildDialogTemplate(*this, tmpl);
}

void CPageProv92::OnFirstActivation()
{
    PrepareSweep(m_dGenLevel / 2.0);
    m_nYear = HeaderReader().Whole(CHeaderField::year);
    m_strCell[13] = plat::Format("%0.0f", m_dFreq0);
    // Must come before RedrawStored, which starts its axis limits from this span.
    TakeSpan();
    UpdateDataGuarded(plat::FALSE);
    RedrawStored();
}

void CPageProv92::TakeSpan()
{
    // Both branches agree at 100 kHz, 96000 to 104000 Hz, so the span does not jump there. For 128
    // kHz it is 122880 to 133120 Hz.
    if (m_dFreq0 <= kHighBand) {
        m_dFreqStart = m_dFreq0 - 4000.0;
        m_dFreqEnd = m_dFreq0 + 4000.0;
    } else {
        m_dFreqStart = 0.96 * m_dFreq0;
        m_dFreqEnd = 1.04 * m_dFreq0;
    }
}

void CPageProv92::RedrawStored()
{
    m_curve.Redraw(m_strCell, m_graph);
    // The axis is only ever widened from the span, so stored points outside it stay visible.
    double low = m_dFreqStart, high = m_dFreqEnd;
    for (const Page92Point& p : PointsOf(m_graph)) {
        low = std::min(low, p.x);
        high = std::max(high, p.x);
    }
    m_graph.SetMinMaxX(low, high);
    m_graph.OnMenu3dbmax();
    m_graph.show();
    m_graph.ShowGraph();
}

void CPageProv92::ResetResults()
{
    UpdateDataGuarded(plat::TRUE);
    // Stops at 12 because cell 13 holds f0, which is written only at the first activation.
    for (int i = 0; i <= 12; ++i)
        m_strCell[size_t(i)] = "не опр.";
    ClearCurve();
    // A new run starts as if a valid reading had gone before it.
    m_bFreshRead = true;
}

void CPageProv92::SwitchOnInstruments()
{
    LockSetup(true);
    // Brings the user's entries into the members before the sweep's start and step are computed
    // from them.
    UpdateDataGuarded(plat::TRUE);
    m_dLevel = m_dGenLevel;
    // A twentieth of the span: 96000 to 104000 Hz gives 400 Hz.
    m_sweep.Start(m_dFreqStart, (m_dFreqEnd - m_dFreqStart) / kStepsInSpan, m_dFreqStart);
    m_graph.SetMinMaxY(0, m_dLevel / 2.0);
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqEnd);
    m_graph.ShowGraph();
    const int hfTime = int(Records().MeasureTimeCode(kHfMeter));
    SendMessageToFrame(UM_HFGEN, CMD_ON, hfTime);
    TuneGenerator(m_sweep.Position());
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    SendMessageToFrame(UM_HFMULT, CMD_ON, hfTime);
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 3);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
    WaitStillBusy(1.0);
}

void CPageProv92::OnTick()
{
    // A reading asked for after a valid one is no older than it.
    if (!RequestReadingSettled(UM_HFMULT, 2.0 * MeterTimeMs(kHfMeter) / 1000.0, m_bFreshRead ? -9999 : 0))
        return;
    const double volts = Records().HfVoltage();
    m_bFreshRead = volts >= 0.0;
    // Without a value, or after a range change, nothing is recorded and the sweep stays put, so
    // the next tick measures the same frequency again.
    if (volts < 0.0 || AutoRange(UM_HFMULT, volts, CMD_READ_U, 1.0)) {
        m_bBusy = 0;
        return;
    }
    // The reading that triggers the step back is not recorded, and Advance is skipped, since
    // Retune has to tune to the position stepped back to.
    if (m_sweep.Take(volts) == CSweepRefinement::Then::steppedBack) {
        Retune();
        return;
    }
    RecordPoint(volts);
    m_sweep.Advance();
    // The sweep may run one step past the end: with 104000 Hz and a step of 400 Hz, 104400 Hz is
    // still measured. After a refinement the margin shrinks with the step.
    if (m_sweep.Position() > m_dFreqEnd + m_sweep.Step()) {
        m_bBusy = 0;
        OnStartStop();
        return;
    }
    Retune();
}

void CPageProv92::Retune()
{
    TuneGenerator(m_sweep.Position());
    // The tick is released only if the run is still on after the wait.
    if (WaitStillBusy(1.0))
        m_bBusy = 0;
}

void CPageProv92::RecordPoint(double volts)
{
    ShowNumber(IDC_READING, "%0.3f", volts);
    AddPoint(m_sweep.Position(), volts);
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv92::OnStopRun()
{
    LockSetup(false);
    m_graph.SetMinMaxX(m_dFreqStart, m_dFreqEnd);
    Evaluate();
}

void CPageProv92::Evaluate()
{
    const std::vector<Page92Point> points = PointsOf(m_graph);
    // Leaves the cells as they are without points. It also protects the front() and back() calls
    // here and in WriteDetuned, which do not check for themselves.
    if (points.empty())
        return;
    Page92Point peak = points.front();
    double atF0 = -9999.0;
    for (const Page92Point& p : points) {
        // The strict comparison keeps the first of several equal peaks.
        if (p.y > peak.y)
            peak = p;
        // Keeps the last point in the graph's order that is not above f0, which is the nearest one
        // only while the points run by rising frequency. Without such a point atF0 stays negative,
        // and WriteDetuned gives no verdict.
        if (p.x <= m_dFreq0)
            atF0 = p.y;
    }
    m_strCell[0] = plat::Format("%0.3f", peak.y);
    m_strCell[1] = plat::Format("%0.2f", peak.x);
    WriteBand();
    const bool high = m_dFreq0 > kHighBand;
    // For f0 = 128 kHz the two detuned frequencies are 124160 and 131840 Hz.
    WriteDetuned(high ? 0.97 * m_dFreq0 : m_dFreq0 - 3000.0, 9, atF0);
    WriteDetuned(high ? 1.03 * m_dFreq0 : m_dFreq0 + 3000.0, 11, atF0);
    m_graph.ShowGraph();
}

void CPageProv92::WriteBand()
{
    // Selects the 3 dB level before GetParam reads the band's edges.
    m_graph.OnMenu3dbmax();
    double unused = 0, lower = 0, upper = 0, width = 0;
    m_graph.GetParam(unused, lower, upper, width);
    // An edge of 0 counts as not found, and its cell keeps the mark from the reset.
    if (lower > 0.0)
        m_strCell[2] = plat::Format("%0.0f", lower);
    if (upper > 0.0)
        m_strCell[3] = plat::Format("%0.0f", upper);
    if (width > 0.0) {
        m_strCell[4] = plat::Format("%0.0f", width);
        m_strCell[5] = Verdict(WidthInTolerance(m_nYear, m_dFreq0, width));
    }
    // The centre needs both edges. With f0 = 128000 Hz, edges of 126500 and 129700 Hz give a
    // centre of 128100 Hz and an offset of 100 Hz, within the 640 Hz allowed.
    if (lower > 0.0 && upper > 0.0) {
        const double centre = (lower + upper) / 2.0;
        const double offset = std::fabs(centre - m_dFreq0);
        m_strCell[6] = plat::Format("%0.2f", centre);
        m_strCell[7] = plat::Format("%0.2f", offset);
        m_strCell[8] = Verdict(CentreInTolerance(m_dFreq0, offset));
    }
}

void CPageProv92::WriteDetuned(double detuned, int cell, double atF0)
{
    // kept and past point into this copy, so it has to live until the cells are written.
    const std::vector<Page92Point> points = PointsOf(m_graph);
    const bool upwards = detuned > m_dFreq0;
    // From f0 towards the detuned frequency: the last point up to it, once a point lies past it.
    const Page92Point* kept = upwards ? &points.front() : &points.back();
    const Page92Point* past = nullptr;
    // Returns true to end the walk at the first point beyond the detuned frequency. Points on the
    // far side of f0 are neither beyond nor between and are passed over. For f0 = 100000 and
    // 103000 Hz detuned, 102800 is kept and 103200 ends the walk; a point at exactly 103000 would
    // be kept.
    const auto visit = [&](const Page92Point& p) {
        const bool beyond = upwards ? p.x > detuned : p.x < detuned;
        const bool between = upwards ? p.x >= m_dFreq0 : p.x <= m_dFreq0;
        if (beyond)
            past = &p;
        else if (between)
            kept = &p;
        return past != nullptr;
    };
    // The walk skips the end point that kept already refers to, and with a single point neither
    // loop visits anything.
    if (upwards) {
        for (size_t i = 1; i < points.size() && !visit(points[i]); ++i) {
        }
    } else {
        for (size_t i = points.size() - 1; i-- > 0 && !visit(points[i]);) {
        }
    }
    // A sweep that never got past the detuned frequency gives no output there, and both cells keep
    // their marks.
    if (!past)
        return;
    // Four decimals because the limit is small: 0.5 V at f0 allows only 0.005 V here.
    m_strCell[size_t(cell)] = plat::Format("%0.4f", kept->y);
    // Without the output at f0 there is nothing to judge it against.
    m_strCell[size_t(cell + 1)] = atF0 < 0.0 ? "не опр." : Verdict(kept->y <= 0.01 * atF0);
}

}  // namespace wistrop
