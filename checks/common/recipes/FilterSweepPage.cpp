// The filter response engine of the check pages of both lines.
#include "FilterSweepPage.h"

#include "BandEdgeSearch.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "tagSetup.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The sweep rule's choice of meter is turned here into the base page's meter element, whose
// measuring time then sets both the timer in EngineRule and the waits in MeteringWait.
int MeterElement(const CFilterSweepRule& rule)
{
    return rule.meter == CFilterSweepRule::Meter::hfMultimeter ? kHfMeter : kSelVMeter;
}

plat::UINT MeterMessage(const CFilterSweepRule& rule)
{
    return rule.meter == CFilterSweepRule::Meter::hfMultimeter ? UM_HFMULT : UM_SELV;
}

// Takes the family's page rule and overwrites only what the engine owns, so ids and flow pass
// through unchanged. The base's start wait is set to 0 because SwitchOnInstruments does its own
// wait over dStartDivisor.
CCheckPageRule EngineRule(const CFilterSweepRule& filter, CCheckPageRule page)
{
    page.timer = CPageTimerRule::MeasureTime(MeterElement(filter), 0.5);
    page.instruments = {UM_HFGEN, MeterMessage(filter)};
    page.noValue = {filter.nMisses, CNoValueRule::Then::goOn};
    page.dStartWaitTimes = 0.0;
    return page;
}

}  // namespace

// Each cell's flag starts at 1, so a cell counts as passing until CheckNorm gives it a verdict.
// The sweep rule is copied rather than moved because both the base's rule and m_filter are built
// from it.
CFilterSweepPage::CFilterSweepPage(plat::UINT templateId, int nCells, CFilterSweepRule rule, CCheckPageRule page,
                                   CHostConnection* host)
    : CCheckPage(templateId, nCells, EngineRule(rule, std::move(page)), nCells, host), m_filter(rule),
      m_bNorm(size_t(nCells), 1)
{
}

// Infinite and NaN values are dropped before Norm sees them, so such a cell keeps its earlier
// flag, just as a cell without a norm (-1) does.
void CFilterSweepPage::CheckNorm(int cell, double value)
{
    if (cell < 0 || cell >= int(m_bNorm.size()) || !std::isfinite(value))
        return;
    const int verdict = Norm(cell, value);
    if (verdict >= 0)
        m_bNorm[size_t(cell)] = verdict;
}

// Judges text already in the cells, not a fresh measurement. A cell reading "---" converts no
// characters, so it is skipped by default and judged as 0 with textIsZero; an unfilled cell is
// skipped either way.
void CFilterSweepPage::CheckStoredNorms(bool textIsZero)
{
    for (int cell : ResultCells()) {
        const std::string& text = m_strCell[size_t(cell)];
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (!IsUnfilled(text) && (end != text.c_str() || textIsZero))
            CheckNorm(cell, value);
    }
}

void CFilterSweepPage::SetupGraph()
{
    PlaceResponseGraph(m_graph, plat::UINT(m_filter.nGraph));
    if (m_filter.dStateMarker != 0.7)
        m_graph.SetStateMarker(m_filter.dStateMarker, -1, -1);
    m_graph.show();
}

void CFilterSweepPage::PrepareGraph(double xMin, double xMax, double marker)
{
    // FinishSweep reads the plotted points back to find the band edges, so points of an earlier
    // run must be gone before the first new one is plotted.
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, m_filter.dYMax);
    m_graph.SetStateMarker(marker, -1, -1);
    m_graph.SetMarker(marker, 0, 0);
    m_graph.SetMinMaxX(xMin, xMax);
    m_graph.AddInscriptionToColl("dB", 7, 3, 1000.0, 2);
    m_graph.show();
    m_graph.ShowGraph();
    m_graph.update();
}

// Rebuilds the curve from cell text: a frequency cell of "128.0" becomes x = 128000 Hz. A pair is
// left out when its attenuation is not a number or its frequency is outside the HF band. The X
// range comes from the first and last accepted points alone, so the pairs should be passed in
// frequency order, rising or falling.
void CFilterSweepPage::RedrawStoredPoints(const std::vector<std::pair<int, int>>& cells)
{
    double first = double(m_pSetup->m_dHFreqMin), last = double(m_pSetup->m_dHFreqMax);
    bool any = false;
    for (const auto& [freqCell, attCell] : cells) {
        const std::string& att = m_strCell[size_t(attCell)];
        char* end = nullptr;
        double y = std::strtod(att.c_str(), &end);
        double x = std::atof(m_strCell[size_t(freqCell)].c_str()) * 1000.0;
        if (end == att.c_str() || !InHfBand(x))
            continue;
        y = std::max(y, m_filter.dPlotFloor);
        m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
        if (!any)
            first = x;
        last = x;
        any = true;
    }
    // The pairs may run downwards in frequency, so the two ends are sorted before they become the
    // axis limits. With no accepted point they are still the HF band's own limits.
    m_graph.SetMinX(std::min(first, last));
    m_graph.SetMaxX(std::max(first, last));
    m_graph.ShowGraph();
}

// Gives -1 while sweeping, since a sweep reading belongs to no single cell, and also once the list
// is used up, which keeps the index in range.
int CFilterSweepPage::CurrentCell() const
{
    return m_bSweeping || m_nNext >= m_points.size() ? -1 : m_points[m_nNext].nCell;
}

std::vector<int> CFilterSweepPage::CurrentEdits() const
{
    std::vector<int> edits = {m_filter.nLevelEdit, m_filter.nFreqEdit, m_filter.nReadingEdit};
    // The sweep fills the edge and centre rows together, so both cells of each are marked: with
    // the default rule, frequency cells 2, 3, 4 and result cells 9, 10, 11.
    if (m_bSweeping) {
        for (int cell : {m_filter.nLowerCell, m_filter.nCentreCell, m_filter.nUpperCell}) {
            edits.push_back(m_rule.ids.Cell(cell));
            edits.push_back(m_rule.ids.Cell(cell + m_filter.nFreqToResult));
        }
    } else if (CurrentCell() >= 0) {
        edits.push_back(m_rule.ids.Cell(CurrentCell()));
    }
    return edits;
}

// Recolours from the present state, with blue for what is being measured taking precedence over
// red for a failed norm. An id may be listed twice without effect, because its colour depends on
// the id alone.
void CFilterSweepPage::Repaint()
{
    const std::vector<int> current = IsRunning() ? CurrentEdits() : std::vector<int>{};
    // The cells shown read-only, the live edits and what was blue while running; the cells typed
    // into keep their look.
    std::vector<int> painted = {m_filter.nLevelEdit, m_filter.nFreqEdit, m_filter.nReadingEdit};
    for (int cell = 0; cell < m_nCells; ++cell) {
        const auto* edit = dynamic_cast<const QLineEdit*>(GetDlgItem(m_rule.ids.Cell(cell)));
        if (edit && edit->isReadOnly())
            painted.push_back(m_rule.ids.Cell(cell));
    }
    painted.insert(painted.end(), current.begin(), current.end());
    // The edits that were blue last time are included so that they lose the colour once the
    // measurement moves on or the run stops.
    painted.insert(painted.end(), m_blue.begin(), m_blue.end());
    for (int id : painted) {
        QWidget* edit = GetDlgItem(id);
        if (!edit)
            continue;
        // Turns the control id back into a cell index; an id that falls outside the cells has no
        // norm flag and gets the plain look.
        const int cell = id - m_rule.ids.nFirstCell;
        if (std::find(current.begin(), current.end(), id) != current.end())
            m_colours.Paint(edit, CPointColours::blue, plat::RGB(255, 255, 255));
        else if (cell >= 0 && cell < int(m_bNorm.size()) && !m_bNorm[size_t(cell)])
            m_colours.Paint(edit, CPointColours::red, plat::RGB(255, 255, 255));
        else
            m_colours.Paint(edit, CPointColours::face, plat::RGB(0, 0, 0));
    }
    m_blue = current;
}

bool CFilterSweepPage::InHfBand(double hertz) const
{
    return hertz >= double(m_pSetup->m_dHFreqMin) && hertz <= double(m_pSetup->m_dHFreqMax);
}

std::string CFilterSweepPage::FrequencyText(double hertz) const
{
    return plat::Format(m_filter.frequencyFormat, hertz / 1000.0);
}

bool CFilterSweepPage::ValidateStart()
{
    // The controls are read into the cells first, so that writing the cells back below does not
    // lose what the user typed.
    UpdateDataGuarded(plat::TRUE);
    // A cleared result takes its verdict with it.
    for (int cell = m_filter.nFirstCleared; cell < m_filter.nFirstCleared + m_filter.nClearedCells; ++cell) {
        m_strCell[size_t(cell)] = "не изм.";
        m_bNorm[size_t(cell)] = 1;
    }
    UpdateDataGuarded(plat::FALSE);
    // The conditions are checked after clearing, so a refused start has already wiped the old
    // results.
    if (!m_filter.invalidStart || StartConditionsHold())
        return true;
    ShowMessage(m_filter.invalidStart);
    return false;
}

// Chooses the kind of run: a non-empty list from FixedPoints means a point run, an empty one a
// sweep. The level is reset as well, because a stop-band point of the previous run may have
// changed it.
void CFilterSweepPage::ResetResults()
{
    m_dLevel = m_filter.dLevel;
    m_points = FixedPoints();
    m_bFixedRun = !m_points.empty();
    m_bSweeping = !m_bFixedRun;
    m_nNext = 0;
    // Starts far above any expected attenuation so that the first accepted sweep reading replaces
    // it.
    m_dMinAtt = 99999.0;
    m_dLowerEdge = m_dUpperEdge = -1.0;
    m_nPoint = 1;
    if (m_bSweeping) {
        m_band = Band();
        m_sweep.Start(m_band.dCentre, m_band.dFreqStep);
        m_dFreq = m_band.dCentre;
        m_nSelRange = 3;
    } else {
        m_dFreq = m_points.front().dFreq;
        m_nSelRange = m_points.front().nSelRange;
    }
}

// Brings up the generator, then the meter tuned to the same frequency, and only then prepares the
// graph and locks the setup controls. ResetResults must have run first, since the frequency, level
// and range sent here come from it.
void CFilterSweepPage::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    if (m_filter.dGeneratorDivisor > 0.0) {
        // The start's frequency was checked to lie in the band.
        if (TuneGenerator() == Tuning::stopped)
            return;
    } else {
        // With no generator wait, TuneGenerator sends the frequency alone at later points, so the
        // level has to be sent once here.
        SendFrequency();
        SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    }
    ShowLive();
    SwitchOnMeter();
    // The instruments already stand at the first frequency, so the first PointTick of a fixed run
    // reads at once instead of tuning again.
    m_bTuned = true;
    double xMin = 0.0, xMax = 0.0, marker = kNoMarker;
    GraphRange(xMin, xMax, marker);
    PrepareGraph(xMin, xMax, marker);
    EnableSetup(false);
    Repaint();
    MeteringWait(m_filter.dStartDivisor);
}

void CFilterSweepPage::SwitchOnMeter()
{
    if (m_filter.meter == CFilterSweepRule::Meter::selectiveVoltmeter) {
        RequestVoltmeter(m_nSelRange);
        return;
    }
    SendMessageToFrame(UM_HFMULT, CMD_ON, int(Records().MeasureTimeCode(kHfMeter)));
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    SendMessageToFrame(UM_HFMULT, CMD_ON, PART_VOLTMETER);
}

// Emptying the list and dropping the sweep flag makes CurrentCell return -1. Code that may have
// stopped the run must therefore not go on indexing m_points.
void CFilterSweepPage::OnStopRun()
{
    m_nPoint = 0;
    m_bSweeping = false;
    m_points.clear();
    for (int id : {m_filter.nLevelEdit, m_filter.nFreqEdit, m_filter.nReadingEdit})
        SetDlgItemText(id, QString());
    EnableSetup(true);
    Repaint();
}

void CFilterSweepPage::OnTick()
{
    if (m_bSweeping)
        SweepTick();
    else
        PointTick();
}

// One reading attempt within a tick. It returns `again` after a range change or a tolerated miss,
// having released the busy flag so that the next tick repeats the same frequency. On `stopped` the
// flag is left alone and callers must return at once.
CFilterSweepPage::Reading CFilterSweepPage::TakeReading()
{
    const bool hf = m_filter.meter == CFilterSweepRule::Meter::hfMultimeter;
    SendMessageToFrame(MeterMessage(m_filter), CMD_READ_U, hf ? int(Records().MeasureTimeCode(kHfMeter)) : 0);
    if (!MeteringWait(m_filter.dReadDivisor))
        return Reading::stopped;
    m_dReading = hf ? Records().HfVoltage() : Records().SelVLevel();
    bool again = false;
    // The limit is a tenth of 10^(range-3): 0.1 on range 3 and 0.01 on range 2. A reading of 0.05
    // on range 3 moves to range 2 and is accepted there. Zero and negative readings also pass this
    // test, so with stepDown misses are counted only on range 1.
    if (m_filter.ranging == CFilterSweepRule::Ranging::stepDown && m_nSelRange > 1 &&
        m_dReading <= std::pow(10.0, m_nSelRange - 3) / 10.0) {
        // Too small for the range: the same frequency again one range lower, no point taken.
        RequestVoltmeter(--m_nSelRange);
        if (!MeteringWait(m_filter.dReadDivisor))
            return Reading::stopped;
        again = true;
    } else {
        ShowLive();
        if (m_dReading < 0.0 || (m_filter.bZeroIsMiss && !(m_dReading > 0.0))) {
            // True means the allowed misses are used up and the point goes without a value;
            // otherwise the same point is tried again.
            if (BadReading())
                return Reading::none;
            again = true;
        } else {
            GoodReading();
            again = m_filter.ranging == CFilterSweepRule::Ranging::automatic &&
                    AutoRange(MeterMessage(m_filter), m_dReading, CMD_READ_U);
        }
    }
    if (!again)
        return Reading::value;
    m_bBusy = 0;  // the point is read again at the next tick
    return Reading::again;
}

// A reading without a value adds no point, yet the sweep still moves on to the next frequency.
void CFilterSweepPage::SweepTick()
{
    const Reading reading = TakeReading();
    if (reading == Reading::stopped || reading == Reading::again)
        return;
    if (reading == Reading::value) {
        // With the default bounds of 0 to 70 dB, a computed -0.4 dB counts as 0. An attenuation
        // too high to be plotted can still lower the minimum, but it is missing from the points
        // the edge search uses.
        const double a = m_filter.sweepBounds.Apply(Attenuation());
        if (a <= m_filter.dMaxShown) {
            if (a < m_filter.dPlotBelow)
                Plot(a);
            m_dMinAtt = std::min(m_dMinAtt, a);
        }
    }
    NextSweepFrequency();
}

// Walks from the centre down to the span, turns round, and ends past the upper limit. Both
// comparisons are strict, so a frequency exactly 15000 Hz from the centre is still measured with
// the default span.
void CFilterSweepPage::NextSweepFrequency()
{
    m_sweep.Advance();
    if (m_sweep.Frequency() < m_band.dCentre - m_band.dSpan) {
        // The lower half is done: on upwards from the centre.
        m_sweep.Reverse();
        m_sweep.Advance();
        // The downward half may have stepped the voltmeter to a lower range, so the upward half
        // begins on range 3 again.
        if (m_filter.ranging == CFilterSweepRule::Ranging::stepDown)
            m_nSelRange = 3;
    } else if (m_sweep.Frequency() > m_band.dCentre + m_band.dSpan) {
        FinishSweep();
        return;
    }
    m_dFreq = m_sweep.Frequency();
    const Tuning tuning = TuneGenerator();
    if (tuning == Tuning::stopped)
        return;
    // A frequency outside the HF band ends the sweep in either half, and the edges are then sought
    // among the points plotted so far.
    if (tuning == Tuning::outside) {
        FinishSweep();
        return;
    }
    ShowLive();
    RetuneMeter(m_nSelRange, m_filter.bTuneByFrequency);
    if (MeteringWait(m_filter.dReadDivisor))
        m_bBusy = 0;
}

// Turns the sweep into its stop-band phase: reads the curve back from the graph, finds the edges,
// fills the band's cells and queues the points beside it. With m_bSweeping cleared, the next tick
// goes to PointTick.
void CFilterSweepPage::FinishSweep()
{
    m_bSweeping = false;
    m_nPoint = 2;
    std::vector<std::pair<double, double>> points(size_t(m_graph.GetCountPoints()));
    for (int i = 0; i < int(points.size()); ++i)
        m_graph.GetAtPoint(i, points[size_t(i)].first, points[size_t(i)].second);
    // The marker sits at the level that defines the edges: a smallest attenuation of 1.2 dB puts
    // it at 4.2 dB.
    if (m_filter.bEdgeMarker)
        m_graph.SetMarker(m_dMinAtt + 3.0, 0, 0);
    if (m_filter.bLine3dB)
        m_graph.SetLine3dB(true, graph::CLine3dB::kBand);
    const CBandEdges edges = FindAttenuationEdges(points, m_dMinAtt);
    m_dLowerEdge = edges.dLower;
    m_dUpperEdge = edges.dUpper;
    if (!edges.Found()) {
        // Without a pass band there are no stop-band points to measure: the cells stay.
        if (m_filter.nNoEdgeMessage)
            ShowMessage(plat::LoadString(m_filter.nNoEdgeMessage));
        UpdateDataGuarded(plat::FALSE);
        OnStartStop();
        return;
    }
    // WriteBand must come before StopBandPoints, which drops the rows that WriteBand has marked as
    // outside the HF band.
    WriteBand(ValueBetweenPoints(points, (m_dLowerEdge + m_dUpperEdge) / 2.0));
    m_points = StopBandPoints();
    m_nNext = 0;
    // The generator still stands where the sweep ended, so the first stop-band point has to be
    // tuned before it is read.
    m_bTuned = false;
    if (m_points.empty()) {
        OnStartStop();
        return;
    }
    Repaint();
    m_bBusy = 0;
}

// Works by offsets from the edge cells. By default the edges and centre are cells 2, 4 and 3 with
// results in 9, 11 and 10, and the stop-band frequencies go into 1, 0, 5 and 6. The centre is the
// mean of the edges: 110000 and 134000 Hz give "122.0".
void CFilterSweepPage::WriteBand(double centreAtt)
{
    const int lower = m_filter.nLowerCell, centre = m_filter.nCentreCell, upper = m_filter.nUpperCell;
    const int toResult = m_filter.nFreqToResult;
    m_strCell[size_t(lower)] = FrequencyText(m_dLowerEdge);
    m_strCell[size_t(upper)] = FrequencyText(m_dUpperEdge);
    m_strCell[size_t(centre)] = FrequencyText((m_dLowerEdge + m_dUpperEdge) / 2.0);
    for (int cell : {lower + toResult, upper + toResult}) {
        m_strCell[size_t(cell)] = plat::Format(m_filter.resultFormat, m_dMinAtt + 3.0);
        CheckNorm(cell, m_dMinAtt + 3.0);
    }
    // A centre with no point below it has no interpolated value: its norm sees 0.
    const bool known = std::isfinite(centreAtt);
    m_strCell[size_t(centre + toResult)] = known ? plat::Format(m_filter.resultFormat, centreAtt) : "---";
    CheckNorm(centre + toResult, known ? centreAtt : 0.0);
    WriteStopBandRow(lower - 1, m_dLowerEdge - m_band.dOffset1, true);
    WriteStopBandRow(lower - 2, m_dLowerEdge - m_band.dOffset2, true);
    WriteStopBandRow(upper + 1, m_dUpperEdge + m_band.dOffset1, false);
    WriteStopBandRow(upper + 2, m_dUpperEdge + m_band.dOffset2, false);
    UpdateDataGuarded(plat::FALSE);
}

void CFilterSweepPage::WriteStopBandRow(int freqCell, double hertz, bool below)
{
    // Each side is compared only with the HF limit it can run past: the lower rows with the
    // minimum, the upper rows with the maximum.
    const bool outside = below ? hertz < double(m_pSetup->m_dHFreqMin) : hertz > double(m_pSetup->m_dHFreqMax);
    if (m_filter.outsideBandText && outside) {
        m_strCell[size_t(freqCell)] = m_filter.outsideBandText;
        m_strCell[size_t(freqCell + m_filter.nFreqToResult)] = m_filter.outsideBandText;
        return;
    }
    m_strCell[size_t(freqCell)] = FrequencyText(hertz);
}

bool CFilterSweepPage::IsOutsideText(int cell) const
{
    return m_filter.outsideBandText && m_strCell[size_t(cell)] == m_filter.outsideBandText;
}

// Lists the points from the lower edge outwards, then from the upper edge outwards, all on range
// 1. Only the first carries a level, and the rest keep it because 0 means no change. If that first
// row is dropped as outside, the level stays as it was during the sweep.
std::vector<CFilterPoint> CFilterSweepPage::StopBandPoints() const
{
    const int lower = m_filter.nLowerCell, upper = m_filter.nUpperCell, toResult = m_filter.nFreqToResult;
    const CFilterPoint rows[] = {
        {m_dLowerEdge - m_band.dOffset1, lower - 1 + toResult, 1, m_filter.dStopBandLevel},
        {m_dLowerEdge - m_band.dOffset2, lower - 2 + toResult, 1, 0.0},
        {m_dUpperEdge + m_band.dOffset1, upper + 1 + toResult, 1, 0.0},
        {m_dUpperEdge + m_band.dOffset2, upper + 2 + toResult, 1, 0.0},
    };
    std::vector<CFilterPoint> points;
    for (const CFilterPoint& row : rows)
        if (!IsOutsideText(row.nCell))
            points.push_back(row);
    return points;
}

void CFilterSweepPage::PointTick()
{
    // This has to be a copy: the run can be stopped during the waits below, and OnStopRun empties
    // m_points.
    const CFilterPoint point = m_points[m_nNext];
    if (!m_bTuned) {
        m_dFreq = point.dFreq;
        // The level has to be in place before TuneGenerator, which may send it together with the
        // frequency.
        if (point.dLevel > 0.0)
            m_dLevel = point.dLevel;
        Repaint();
        const Tuning tuning = TuneGenerator();
        if (tuning == Tuning::stopped)
            return;
        if (tuning == Tuning::outside) {
            // The tick ends after a skipped point; releasing the busy flag lets the next tick try
            // the following one, unless SkipPoint has ended the run.
            if (SkipPoint())
                m_bBusy = 0;
            return;
        }
        ShowLive();
        RetuneMeter(point.nSelRange, !m_bFixedRun && m_filter.bTuneByFrequency);
        if (!MeteringWait(m_filter.dReadDivisor))
            return;
        // A repeated reading of this point then skips the tuning, which keeps any lower range
        // TakeReading has moved to.
        m_bTuned = true;
    }
    const Reading reading = TakeReading();
    if (reading == Reading::stopped || reading == Reading::again)
        return;
    RecordPoint(point, reading);
}

// Writes the cell as a miss, as over the limit, or as a number; only a number is judged against
// the norm. It then moves on, tuning the next point straight away if the rule asks for that.
void CFilterSweepPage::RecordPoint(const CFilterPoint& point, Reading reading)
{
    std::string& cell = m_strCell[size_t(point.nCell)];
    // NaN stands in for a missing value. It would also fail the `<=` test below, so the check for
    // a miss has to come first.
    const double a = reading == Reading::value ? m_filter.pointBounds.Apply(Attenuation()) : std::nan("");
    if (reading == Reading::none) {
        cell = m_filter.missText;
    } else if (!(a <= m_filter.dMaxShown)) {
        cell = m_filter.overText;
    } else {
        cell = plat::Format(m_filter.resultFormat, a);
        CheckNorm(point.nCell, a);
        // Points of a fixed run are the curve itself and are plotted without asking; stop-band
        // points are added only if the rule wants them.
        if ((m_bFixedRun || m_filter.bPlotStopBand) && a < m_filter.dPlotBelow)
            Plot(a);
    }
    UpdateDataGuarded(plat::FALSE);
    if (!SkipPoint())
        return;
    if (m_filter.bTuneAhead && !TuneNextPoint())
        return;
    Repaint();
    m_bBusy = 0;
}

// Also used after a measured point, as the single place where the index moves on. On false the run
// has been ended and m_nNext is past the last point, so callers must return without using it.
bool CFilterSweepPage::SkipPoint()
{
    ++m_nNext;
    ++m_nPoint;
    m_bTuned = false;
    if (m_nNext < m_points.size())
        return true;
    OnStartStop();
    return false;
}

// Passes over points outside the HF band until one can be tuned, then sets m_bTuned so that the
// next PointTick goes straight to the reading. False means the run is over or was stopped.
bool CFilterSweepPage::TuneNextPoint()
{
    for (;;) {
        const CFilterPoint& next = m_points[m_nNext];
        m_dFreq = next.dFreq;
        const Tuning tuning = TuneGenerator();
        if (tuning == Tuning::stopped)
            return false;
        if (tuning == Tuning::tuned)
            break;
        if (!SkipPoint())
            return false;
    }
    ShowLive();
    RetuneMeter(m_points[m_nNext].nSelRange, false);
    if (!MeteringWait(m_filter.dRetuneDivisor))
        return false;
    m_bTuned = true;
    return true;
}

CFilterSweepPage::Tuning CFilterSweepPage::TuneGenerator()
{
    if (m_filter.dGeneratorDivisor <= 0.0) {
        SendFrequency();
        return Tuning::tuned;
    }
    // Checked before anything is sent, so the generator stays at its previous setting when the new
    // frequency is refused.
    if (!InHfBand(m_dFreq)) {
        if (m_filter.outOfBandMessage)
            ShowMessage(plat::Format(m_filter.outOfBandMessage, m_dFreq / 1000.0, m_pSetup->m_dHFreqMin / 1000.0,
                                     m_pSetup->m_dHFreqMax / 1000.0));
        return Tuning::outside;
    }
    SendFrequency();
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLive();
    if (!MeteringWait(m_filter.dGeneratorDivisor))
        return Tuning::stopped;
    UpdateDataGuarded(plat::FALSE);
    return Tuning::tuned;
}

// The HF multimeter needs no tuning. Retuning by frequency ignores `range` and leaves the
// voltmeter's present range in force.
void CFilterSweepPage::RetuneMeter(int range, bool byFrequency)
{
    if (m_filter.meter != CFilterSweepRule::Meter::selectiveVoltmeter)
        return;
    if (byFrequency)
        SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{m_dFreq});
    else
        RequestVoltmeter(range);
}

void CFilterSweepPage::RequestVoltmeter(int range)
{
    // Remembered because the step-down limit in TakeReading is worked out from the range in use.
    m_nSelRange = range;
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(range, 0, m_dFreq, Records().MeasureTimeCode(kSelVMeter)));
}

void CFilterSweepPage::SendFrequency() { SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq}); }

// A larger divisor gives a shorter wait: 200 waits half as long as 100. Without a wait it still
// reports whether the run is busy, so callers can test the result the same way.
bool CFilterSweepPage::MeteringWait(double divisor)
{
    if (divisor <= 0.0)
        return m_bBusy != 0;
    return WaitStillBusy(MeterTimeMs(MeterElement(m_filter)) / divisor);
}

double CFilterSweepPage::Attenuation() const
{
    return 20.0 * std::log10(m_dLevel / (2.0 * m_dReading)) - LoadCorrection();
}

void CFilterSweepPage::Plot(double attenuation)
{
    // The floor changes only the drawn point; the cell and m_dMinAtt keep the value as computed.
    double y = std::max(attenuation, m_filter.dPlotFloor);
    m_graph.AddPointToColl(m_dFreq, y, 1, 1, 0, 0);
}

void CFilterSweepPage::ShowLive()
{
    SetDlgItemText(m_filter.nLevelEdit, QString::fromStdString(plat::Format(m_filter.levelFormat, m_dLevel)));
    SetDlgItemText(m_filter.nFreqEdit, QString::fromStdString(FrequencyText(m_dFreq)));
    SetDlgItemText(m_filter.nReadingEdit, QString::fromStdString(plat::Format("%0.3f", m_dReading)));
}

void CFilterSweepPage::EnableSetup(bool enable)
{
    for (int id : SetupControls())
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(enable);
}
