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
#include "FilterSweepRule.h"
#include "GraphWnd.h"
#include "PointColours.h"
#include "SweptCharacteristic.h"

#include <string>
#include <vector>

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
