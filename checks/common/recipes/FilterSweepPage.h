// The attenuation of a filter between the HF generator and a meter at its output (the selective
// voltmeter tuned to the generator, or the HF multimeter): 20·log10 of half the generator's
// level over the reading, plotted against frequency. A page measures either a list of fixed
// points, or sweeps from a start frequency down to its span and up again (the kit's sweep
// recipe), finds the band's edges at 3 dB above the smallest attenuation walked from both ends
// and then measures four stop-band points at offsets from the edges. How the meter's range
// follows the readings, what a reading without a value or past the shown range becomes, how the
// generator is set at each point, the limits kept, the waits, the graph's looks, the start's
// check and what the sweep does without edges are the programs' data (the rule).
#pragma once

#include "CheckPage.h"
#include "GraphWnd.h"
#include "PointColours.h"
#include "SweptCharacteristic.h"

#include <limits>
#include <string>
#include <vector>

// One measured point: its frequency, the cell its attenuation goes into, the selective
// voltmeter's range index for it and the generator's level from it on (0: the level kept).
struct CFilterPoint {
    double dFreq = 0.0;
    int nCell = 0;
    int nSelRange = 1;
    double dLevel = 0.0;
};

// The sweep around its start frequency and the stop-band points beside its edges.
struct CFilterBand {
    double dCentre = 0.0;
    double dFreqStep = -3000.0;  // the first half goes downwards
    double dSpan = 15000.0;      // on each side of the centre
    double dOffset1 = 0.0;       // the inner stop-band points, from the edges
    double dOffset2 = 0.0;       // the outer ones
};

// The attenuations a page keeps (dB): a value outside is taken as the bound.
struct CAttenuationBounds {
    double dLow = -std::numeric_limits<double>::infinity();
    double dHigh = std::numeric_limits<double>::infinity();

    double Apply(double attenuation) const;
};

struct CFilterSweepRule {
    enum class Meter { selectiveVoltmeter, hfMultimeter };
    // How the selective voltmeter's range follows the readings: as the page sets it per point,
    // one range down at the same frequency while a reading is small (the reading is not taken),
    // or the instrument's automatic ranging (CalcPredelAuto; the point is read again after 2 s).
    enum class Ranging { perPoint, stepDown, automatic };

    Meter meter = Meter::selectiveVoltmeter;
    Ranging ranging = Ranging::stepDown;
    double dLevel = 5.0;  // V at the generator
    // V from the first stop-band point below the band on, when that point is measured (0: the
    // level kept).
    double dStopBandLevel = 0.0;
    // The metering waits: GetTime of the meter's measurement-time code over these, in seconds
    // (0: no wait).
    double dStartDivisor = 100.0;
    double dReadDivisor = 100.0;
    double dRetuneDivisor = 100.0;
    // Above 0: the generator gets its frequency and its level at every point, only within the
    // instrument's HF band, then waits over this divisor (a point outside ends the sweep, and a
    // fixed or stop-band point outside is skipped). 0: the frequency alone at every point.
    double dGeneratorDivisor = 0.0;
    // Shown when a point leaves the HF band (null: nothing): its "%0.0f" frequency, then the
    // band's edges, in kHz.
    const char* outOfBandMessage = nullptr;
    // The sweep and the stop-band points retune the selective voltmeter with CMD_SET_FREQ_HF
    // (else with a new request on the point's range).
    bool bTuneByFrequency = false;
    // The fixed points' next frequency is tuned at the end of the tick that measured the one
    // before (otherwise at the start of the point's own tick).
    bool bTuneAhead = false;

    CAttenuationBounds sweepBounds{0.0, 70.0};
    CAttenuationBounds pointBounds{0.0, 70.0};
    // The sweep plots only attenuations below this; the stop-band points are plotted or not;
    // a plotted attenuation below the floor is plotted at it.
    double dPlotBelow = std::numeric_limits<double>::infinity();
    bool bPlotStopBand = false;
    double dPlotFloor = -std::numeric_limits<double>::infinity();

    // Readings without a value (negative, and 0 when bZeroIsMiss) in a row before the point
    // goes without one: its cell then shows missText.
    int nMisses = 10;
    bool bZeroIsMiss = true;
    const char* missText = "не изм.";
    // An attenuation above this (a reading of 0 gives an infinite one) shows overText, unplotted.
    double dMaxShown = std::numeric_limits<double>::infinity();
    const char* overText = "----";

    // The cells that Start sets to "не изм." (count 0: none).
    int nFirstCleared = 0;
    int nClearedCells = 0;
    // Shown, and the start refused, when the page's start conditions fail (null: never checked).
    const char* invalidStart = nullptr;
    // The sweep without both edges: this string shown before the page stops (0: it stops
    // silently).
    unsigned nNoEdgeMessage = 0;
    // The edges' level marked on the graph after the sweep, and its 3 dB line drawn.
    bool bEdgeMarker = false;
    bool bLine3dB = false;
    // The stop-band rows whose frequency lies outside the HF band show this text in both their
    // cells and are not measured (null: they are written and measured as any).
    const char* outsideBandText = nullptr;

    const char* resultFormat = "%0.1f";
    const char* frequencyFormat = "%0.1f";  // kHz, the cells' and the live edit's
    const char* levelFormat = "%0.1f";
    double dStateMarker = 0.7;
    double dYMax = 30.0;
    // The live edits: generator level, frequency and meter reading; the graph's placeholder.
    int nLevelEdit = 1015, nFreqEdit = 1016, nReadingEdit = 1017;
    int nGraph = 1223;
    // The sweep's cells: edges and centre (kHz) and their attenuations, the stop-band rows'
    // frequencies, which are their result cells less nFreqToResult; -1 on a page of fixed points.
    int nLowerCell = 2, nCentreCell = 3, nUpperCell = 4;
    int nFreqToResult = 7;
};

// The sweep of both DODO-DUVU programs on `rule`: the generator given its frequency and level
// at every point within the HF band, the selective voltmeter retuned by its frequency and
// ranged automatically, the stop-band points plotted and kept at 0 dB or above, the table's
// 14 cells cleared at Start and the band checked ("Условия проверки заданы не верно !!!"), the
// edges' level marked on the graph.
CFilterSweepRule TunedAtEachPoint(CFilterSweepRule rule);

class CFilterSweepPage : public CCheckPage {
public:
    static constexpr double kMaxAttenuation = 70.0;
    static constexpr double kNoMarker = -99999.0;

    // `page` gives the family's ids and flow; the engine sets the timer, the instruments and the
    // misses' count from its own rule.
    CFilterSweepPage(plat::UINT templateId, int nCells, CFilterSweepRule rule, CCheckPageRule page, CHostConnection* host);

    // Whether the cell's value meets its norm; the flag of the cell is set from it. A cell
    // without a norm keeps its flag.
    void CheckNorm(int cell, double value);
    bool NormFlag(int cell) const { return m_bNorm.at(size_t(cell)) != 0; }
    const CFilterSweepRule& FilterRule() const { return m_filter; }

    graph::CGraphWnd m_graph;
    double m_dLevel = 0.0;
    double m_dReading = 0.0;
    double m_dMinAtt = 99999.0;
    double m_dLowerEdge = -1.0;
    double m_dUpperEdge = -1.0;
    int m_nSelRange = 3;

protected:
    // The page's norm of a result cell: 1 pass, 0 fail, -1 no norm on that cell.
    virtual int Norm(int cell, double value) const = 0;
    // The fixed points of a run; none: the page sweeps.
    virtual std::vector<CFilterPoint> FixedPoints() { return {}; }
    // The band swept (the page's values at this start).
    virtual CFilterBand Band() { return {}; }
    // The graph's X range and marker for this run.
    virtual void GraphRange(double& xMin, double& xMax, double& marker) = 0;
    // Whether the start may go on: the page's frequencies (checked only with a rule's message).
    virtual bool StartConditionsHold() { return true; }
    // Subtracted from every attenuation (dB): the loads' ratio of a page that has one.
    virtual double LoadCorrection() const { return 0.0; }
    // The edits of what is being measured (white on blue while running).
    virtual std::vector<int> CurrentEdits() const;
    // The result cells whose failed norm shows red.
    virtual std::vector<int> ResultCells() const = 0;
    // The controls that choose what is measured (disabled while running).
    virtual std::vector<int> SetupControls() const = 0;

    // The cells cleared, then the conditions checked, at Start.
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

    void SetupGraph();
    void PrepareGraph(double xMin, double xMax, double marker);
    // The pairs of a frequency cell (kHz) and an attenuation cell plotted whose frequency lies in
    // the HF band, the X range from the first to the last of them (the band without one).
    void RedrawStoredPoints(const std::vector<std::pair<int, int>>& cells);
    // The norms of every result cell holding a value; with `textIsZero` a cell of text that is
    // no number is judged as 0.
    void CheckStoredNorms(bool textIsZero = false);
    void Repaint();
    // Whether the frequency lies in the instrument's HF band.
    bool InHfBand(double hertz) const;
    // A cell still holding its initial text ("T" and its number) was never filled.
    static bool IsUnfilled(const std::string& text) { return !text.empty() && text.front() == 'T'; }
    // The cell's text shows a frequency in kHz.
    std::string FrequencyText(double hertz) const;

    int CurrentCell() const;

private:
    enum class Reading { stopped, again, none, value };
    enum class Tuning { tuned, outside, stopped };

    void SweepTick();
    void PointTick();
    // The meter read over its wait, with its misses and its ranging; a point to be read again
    // ends the tick.
    Reading TakeReading();
    // The generator set to m_dFreq as the rule says.
    Tuning TuneGenerator();
    // The selective voltmeter tuned to m_dFreq: a request on the range, or the frequency alone.
    void RetuneMeter(int range, bool byFrequency);
    void SwitchOnMeter();
    // The selective voltmeter tuned to m_dFreq at the range index.
    void RequestVoltmeter(int range);
    void SendFrequency();
    // One metering wait over the divisor (none for 0); false when the run stopped meanwhile.
    bool MeteringWait(double divisor);
    // The attenuation of the last reading (+inf for a reading of 0).
    double Attenuation() const;
    void Plot(double attenuation);
    void NextSweepFrequency();
    void FinishSweep();
    void WriteBand(double centreAtt);
    void WriteStopBandRow(int freqCell, double hertz, bool below);
    std::vector<CFilterPoint> StopBandPoints() const;
    // The point measured (its cell written); the next one tuned when the rule tunes ahead.
    void RecordPoint(const CFilterPoint& point, Reading reading);
    bool TuneNextPoint();
    // The current point passed over (outside the band); false when it was the last.
    bool SkipPoint();
    void ShowLive();
    void EnableSetup(bool enable);
    bool IsOutsideText(int cell) const;

    CFilterSweepRule m_filter;
    std::vector<int> m_bNorm;
    CPointColours m_colours;
    CSweptCharacteristic m_sweep{CSweptCurveRule{}};
    CFilterBand m_band;
    bool m_bSweeping = false;
    bool m_bFixedRun = false;  // the page's own points
    bool m_bTuned = false;
    std::vector<CFilterPoint> m_points;
    size_t m_nNext = 0;  // index into m_points
    std::vector<int> m_blue;  // the edits painted as measured
};
