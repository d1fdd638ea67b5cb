// The filter response engine of the second line's pages.
#include "FilterSweepPage.h"

#include "BandEdgeSearch.h"
#include "LinearInterpolate.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Measures a filter's attenuation tick by tick, either over fixed points supplied by the derived
// page or as a sweep followed by four stop-band points. ResetResults picks the mode and the first
// frequency and range, which SwitchOnInstruments sends, so it has to run first. OnTick passes
// control to SweepTick or PointTick, and both turn a voltmeter reading into decibels and prepare
// the next one. FinishSweep links the two modes: it fills m_points from the edges found, and
// PointTick then measures them. The sweep's curve is held in the graph itself, not in a separate
// list.
constexpr int kSelV = 3;  // the selective voltmeter's element of the measurement-time list
constexpr int kHfGen = 2;

CPageProvRule EngineRule()
{
    return {CPageTimerRule::MeasureTime(kSelV, 0.5), 10, {UM_HFGEN, UM_SELV}};
}

bool IsInitial(const std::string& text) { return !text.empty() && text.front() == 'T'; }

}  // namespace

// The norm flags start at 1, so a cell that has not been judged is not painted red.
CFilterSweepPage::CFilterSweepPage(plat::UINT templateId, int nCells, CFilterSweepRule rule,
                                         CHostConnection* host)
    : CPageProv(templateId, nCells, EngineRule(), nCells, host), m_rule(rule), m_bNorm(size_t(nCells), 1)
{
}

void CFilterSweepPage::CheckNorm(int cell, double value)
{
    // A cell outside the array, a NaN or an infinity leaves the flags as they were, and so does a
    // negative verdict below.
    if (cell < 0 || cell >= int(m_bNorm.size()) || !std::isfinite(value))
        return;
    const int verdict = Norm(cell, value);
    if (verdict >= 0)
        m_bNorm[size_t(cell)] = verdict;
}

void CFilterSweepPage::CheckStoredNorms()
{
    for (int cell : ResultCells()) {
        const std::string& text = m_strCell[size_t(cell)];
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // strtod leaves end at the start of a text with no leading number, so an empty cell or "не
        // изм." is not judged as zero.
        if (!IsInitial(text) && end != text.c_str())
            CheckNorm(cell, value);
    }
}

void CFilterSweepPage::SetupGraph()
{
    PlaceResponseGraph(m_graph, kGraphPlaceholder);
    m_graph.show();
}

void CFilterSweepPage::PrepareGraph(double xMin, double xMax, double marker)
{
    // The old points have to go before a run, because FinishSweep reads the collection back as the
    // sweep's data.
    m_graph.ClearColl();
    m_graph.ClearCollInscription(2);
    m_graph.CheckLogAxis(1);
    m_graph.SetMinMaxY(0, m_rule.dYMax);
    m_graph.SetStateMarker(marker, -1, -1);
    m_graph.SetMinMaxX(xMin, xMax);
    m_graph.AddInscriptionToColl("dB", 7, 3, 1000.0, 2);
    m_graph.show();
    m_graph.ShowGraph();
    m_graph.update();
}

int CFilterSweepPage::CurrentCell() const
{
    // During a sweep, and once the list is empty or used up, no single cell is being measured,
    // hence -1.
    return m_bSweeping || m_nNext >= m_points.size() ? -1 : m_points[m_nNext].nCell;
}

std::vector<int> CFilterSweepPage::CurrentEdits() const
{
    std::vector<int> edits = {m_rule.nLevelEdit, m_rule.nFreqEdit, m_rule.nReadingEdit};
    if (m_bSweeping) {
        for (int cell : {m_rule.nLowerCell, m_rule.nCentreCell, m_rule.nUpperCell}) {
            edits.push_back(IDC_FIRST_CELL + cell);
            edits.push_back(IDC_FIRST_CELL + cell + m_rule.nFreqToResult);
        }
    } else if (CurrentCell() >= 0) {
        edits.push_back(IDC_FIRST_CELL + CurrentCell());
    }
    return edits;
}

void CFilterSweepPage::Repaint()
{
    const std::vector<int> current = IsRunning() ? CurrentEdits() : std::vector<int>{};
    std::vector<int> painted = ResultCells();
    for (int& cell : painted)
        cell += IDC_FIRST_CELL;
    painted.insert(painted.end(), current.begin(), current.end());
    // What was blue while running turns back when the run ends.
    for (int id : {m_rule.nLevelEdit, m_rule.nFreqEdit, m_rule.nReadingEdit})
        painted.push_back(id);
    for (int cell : {m_rule.nLowerCell, m_rule.nCentreCell, m_rule.nUpperCell})
        if (cell >= 0)
            painted.push_back(IDC_FIRST_CELL + cell);
    for (int id : painted) {
        QWidget* edit = GetDlgItem(id);
        if (!edit)
            continue;
        const int cell = id - IDC_FIRST_CELL;
        // The current edits are tested first, so a cell with a failed norm still shows blue while
        // it is being measured again.
        if (std::find(current.begin(), current.end(), id) != current.end())
            m_colours.Paint(edit, CPointColours::blue, plat::RGB(255, 255, 255));
        else if (cell >= 0 && cell < int(m_bNorm.size()) && !m_bNorm[size_t(cell)])
            m_colours.Paint(edit, CPointColours::red, plat::RGB(255, 255, 255));
        else
            m_colours.Paint(edit, CPointColours::face, plat::RGB(0, 0, 0));
    }
}

void CFilterSweepPage::ResetResults()
{
    m_dLevel = m_rule.dLevel;
    m_points = FixedPoints();
    // Remembered separately from m_bSweeping, which also turns false when a sweep goes on to its
    // stop-band points.
    m_bFixedRun = !m_points.empty();
    m_bSweeping = !m_bFixedRun;
    m_nNext = 0;
    // Larger than any real attenuation, so the first reading of the sweep replaces it in std::min.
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

void CFilterSweepPage::SwitchOnInstruments()
{
    SendMessageToFrame(UM_HFGEN, CMD_ON, int(Records().MeasureTimeCode(kHfGen)));
    SendFrequency();
    SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    ShowLive();
    RequestVoltmeter(m_nSelRange);
    // The first frequency and range have just been sent, so the first PointTick reads at once
    // without tuning again.
    m_bTuned = true;
    double xMin = 0.0, xMax = 0.0, marker = kNoMarker;
    GraphRange(xMin, xMax, marker);
    PrepareGraph(xMin, xMax, marker);
    EnableSetup(false);
    Repaint();
    MeteringWait(m_rule.dStartDivisor);
}

void CFilterSweepPage::OnStopRun()
{
    m_nPoint = 0;
    m_bSweeping = false;
    // With the list empty and m_bSweeping false, CurrentCell gives -1 after the stop.
    m_points.clear();
    for (int id : {m_rule.nLevelEdit, m_rule.nFreqEdit, m_rule.nReadingEdit})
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

void CFilterSweepPage::SweepTick()
{
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!MeteringWait(m_rule.dReadDivisor))
        return;
    m_dReading = Records().SelVLevel();
    // The limit is a tenth of 10^(range-3): 0.1 V on range 3 and 0.01 V on range 2. A reading of
    // 0.05 V on range 3 is therefore repeated on range 2, where it is above the limit and is
    // taken. Range 1 has no lower neighbour and accepts whatever it reads.
    if (m_nSelRange > 1 && m_dReading <= std::pow(10.0, m_nSelRange - 3) / 10.0) {
        // Too small for the range: the same frequency again one range lower, no point taken.
        RequestVoltmeter(--m_nSelRange);
        if (MeteringWait(m_rule.dReadDivisor))
            m_bBusy = 0;
        return;
    }
    ShowLive();
    double a = Attenuation();
    if (std::isnan(a)) {
        // Until BadReading gives up, the tick ends here and the next one reads the same frequency
        // again. After that the sweep moves on and leaves a gap in the curve.
        if (!BadReading()) {
            m_bBusy = 0;
            return;
        }
    } else {
        if (m_rule.bClamp)
            a = std::clamp(a, 0.0, kMaxAttenuation);
        // The threshold only keeps a point off the graph, and so out of the edge search; the
        // minimum below still counts it.
        if (a < m_rule.dPlotBelow)
            m_graph.AddPointToColl(m_dFreq, a, 1, 1, 0, 0);
        m_dMinAtt = std::min(m_dMinAtt, a);
    }
    GoodReading();
    NextSweepFrequency();
}

void CFilterSweepPage::NextSweepFrequency()
{
    m_sweep.Advance();
    // The comparisons are strict, so the ends of the span are measured too. With a centre of
    // 100000 Hz, a step of -3000 and a span of 15000, the point at 85000 is taken and 82000 turns
    // the sweep round.
    if (m_sweep.Frequency() < m_band.dCentre - m_band.dSpan) {
        // The lower half is done: on upwards from the centre.
        m_sweep.Reverse();
        m_sweep.Advance();
        // SweepTick only ever lowers the range, so it is set back here for the stronger signal
        // near the centre.
        m_nSelRange = 3;
    } else if (m_sweep.Frequency() > m_band.dCentre + m_band.dSpan) {
        FinishSweep();
        return;
    }
    m_dFreq = m_sweep.Frequency();
    SendFrequency();
    ShowLive();
    RequestVoltmeter(m_nSelRange);
    if (MeteringWait(m_rule.dReadDivisor))
        m_bBusy = 0;
}

void CFilterSweepPage::FinishSweep()
{
    m_bSweeping = false;
    m_nPoint = 2;
    // Copies the plotted curve out of the graph as pairs of frequency and attenuation for the edge
    // search.
    std::vector<std::pair<double, double>> points(size_t(m_graph.GetCountPoints()));
    for (int i = 0; i < int(points.size()); ++i)
        m_graph.GetAtPoint(i, points[size_t(i)].first, points[size_t(i)].second);
    const CBandEdges edges = FindAttenuationEdges(points, m_dMinAtt);
    m_dLowerEdge = edges.dLower;
    m_dUpperEdge = edges.dUpper;
    if (!edges.Found()) {
        // Without a pass band there are no stop-band points to measure: the cells stay.
        UpdateDataGuarded(plat::FALSE);
        OnStartStop();
        return;
    }
    // The middle of the band need not be a swept frequency, so its attenuation is taken from
    // between the neighbouring points.
    WriteBand(ValueBetweenPoints(points, (m_dLowerEdge + m_dUpperEdge) / 2.0));
    const int lower = m_rule.nLowerCell, upper = m_rule.nUpperCell;
    // Each entry names the result cell, which lies nFreqToResult after the frequency cell written
    // by WriteBand. With the default cells 2 and 4 and a distance of 7, the four results go to
    // cells 8, 7, 12 and 13. They are measured on range 1.
    m_points = {
        {m_dLowerEdge - m_band.dOffset1, lower - 1 + m_rule.nFreqToResult, 1},
        {m_dLowerEdge - m_band.dOffset2, lower - 2 + m_rule.nFreqToResult, 1},
        {m_dUpperEdge + m_band.dOffset1, upper + 1 + m_rule.nFreqToResult, 1},
        {m_dUpperEdge + m_band.dOffset2, upper + 2 + m_rule.nFreqToResult, 1},
    };
    m_nNext = 0;
    // The generator still stands at the last swept frequency, so the next PointTick has to tune
    // before it reads.
    m_bTuned = false;
    Repaint();
    m_bBusy = 0;
}

void CFilterSweepPage::WriteBand(double centreAtt)
{
    const auto kHz = [](double hertz) { return plat::Format("%0.1f", hertz / 1000.0); };
    const int lower = m_rule.nLowerCell, centre = m_rule.nCentreCell, upper = m_rule.nUpperCell;
    const int toResult = m_rule.nFreqToResult;
    m_strCell[size_t(lower)] = kHz(m_dLowerEdge);
    m_strCell[size_t(upper)] = kHz(m_dUpperEdge);
    m_strCell[size_t(centre)] = kHz((m_dLowerEdge + m_dUpperEdge) / 2.0);
    for (int cell : {lower + toResult, upper + toResult}) {
        // The edges are defined as the places 3 dB above the smallest attenuation, so their value
        // is computed, not measured: a minimum of 2.5 dB gives "5.5" in both cells.
        m_strCell[size_t(cell)] = plat::Format("%0.1f", m_dMinAtt + 3.0);
        CheckNorm(cell, m_dMinAtt + 3.0);
    }
    m_strCell[size_t(centre + toResult)] = FormatResult("%0.1f", centreAtt);
    CheckNorm(centre + toResult, centreAtt);
    m_strCell[size_t(lower - 1)] = kHz(m_dLowerEdge - m_band.dOffset1);
    m_strCell[size_t(lower - 2)] = kHz(m_dLowerEdge - m_band.dOffset2);
    m_strCell[size_t(upper + 1)] = kHz(m_dUpperEdge + m_band.dOffset1);
    m_strCell[size_t(upper + 2)] = kHz(m_dUpperEdge + m_band.dOffset2);
    UpdateDataGuarded(plat::FALSE);
}

void CFilterSweepPage::PointTick()
{
    // A copy, because the run can be stopped during a metering wait and OnStopRun empties
    // m_points.
    const CFilterPoint point = m_points[m_nNext];
    if (!m_bTuned) {
        m_dFreq = point.dFreq;
        // Moves the blue mark to the new point's cell before the wait.
        Repaint();
        SendFrequency();
        ShowLive();
        RequestVoltmeter(point.nSelRange);
        if (!MeteringWait(m_rule.dReadDivisor))
            return;
        m_bTuned = true;
    }
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!MeteringWait(m_rule.dReadDivisor))
        return;
    m_dReading = Records().SelVLevel();
    ShowLive();
    double a = Attenuation();
    std::string& cell = m_strCell[size_t(point.nCell)];
    if (std::isnan(a)) {
        // m_bTuned stays true on this way out, so the next tick repeats the reading without tuning
        // again.
        if (!BadReading()) {
            m_bBusy = 0;
            return;
        }
        cell = "не изм.";
    } else {
        if (m_rule.bClamp)
            a = std::clamp(a, 0.0, kMaxAttenuation);
        cell = plat::Format(m_rule.resultFormat, a);
        CheckNorm(point.nCell, a);
        // Stop-band points after a sweep go only into their cells; the curve keeps the swept
        // points alone.
        if (m_bFixedRun && a < m_rule.dPlotBelow)
            m_graph.AddPointToColl(m_dFreq, a, 1, 1, 0, 0);
    }
    GoodReading();
    UpdateDataGuarded(plat::FALSE);
    ++m_nNext;
    ++m_nPoint;
    m_bTuned = false;
    // The last point ends the run itself, and this has to be tested before m_points is indexed for
    // tuning ahead.
    if (m_nNext >= m_points.size()) {
        OnStartStop();
        return;
    }
    if (m_rule.bTuneAhead) {
        m_dFreq = m_points[m_nNext].dFreq;
        SendFrequency();
        ShowLive();
        RequestVoltmeter(m_points[m_nNext].nSelRange);
        if (!MeteringWait(m_rule.dRetuneDivisor))
            return;
        // Set only after the wait has run its course, so the next tick can read straight away.
        m_bTuned = true;
    }
    Repaint();
    m_bBusy = 0;
}

void CFilterSweepPage::RequestVoltmeter(int range)
{
    // The request carries m_dFreq, so callers set the frequency before calling this.
    m_nSelRange = range;
    SendMessageToFrame(UM_SELV, CMD_ON, Records().RequestSelV(range, 0, m_dFreq, Records().MeasureTimeCode(kSelV)));
}

void CFilterSweepPage::SendFrequency()
{
    SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{m_dFreq});
}

bool CFilterSweepPage::MeteringWait(double divisor)
{
    // A larger divisor means a shorter wait: a measurement time of 2 s over 100 gives 0.02 s.
    // Callers return at once on false, since the run has already ended.
    return WaitStillBusy(halvorsk::GetTime(Records().MeasureTimeCode(kSelV)) / divisor);
}

double CFilterSweepPage::Attenuation() const
{
    // Zero, negative and NaN readings all fail this test, which keeps them out of the logarithm.
    if (!(m_dReading > 0.0))
        return std::nan("");
    // At a level of 5 V a reading of 2.5 V gives 0 dB and 0.25 V gives 20 dB. A reading above half
    // the level comes out negative, which bClamp raises to 0.
    return 20.0 * std::log10(m_dLevel / (2.0 * m_dReading));
}

void CFilterSweepPage::ShowLive()
{
    SetDlgItemText(m_rule.nLevelEdit, QString::fromStdString(plat::Format("%0.1f", m_dLevel)));
    SetDlgItemText(m_rule.nFreqEdit, QString::fromStdString(plat::Format("%0.1f", m_dFreq / 1000.0)));
    SetDlgItemText(m_rule.nReadingEdit, QString::fromStdString(plat::Format("%0.3f", m_dReading)));
}

void CFilterSweepPage::EnableSetup(bool enable)
{
    for (int id : SetupControls())
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(enable);
}
