// The attenuation of a receiver filter between the HF generator and the selective voltmeter
// tuned to the generator: 20·log10 of half the generator's level over the reading, plotted
// against frequency. A page measures either a list of fixed points, or sweeps from a centre
// down to its span and up again (the kit's sweep recipe), with the voltmeter's range stepped
// down while the reading is small, finds the band's edges at 3 dB above the smallest attenuation
// walked from both ends and then measures four stop-band points at offsets from the edges. The
// pages pass their level, waits, clamp, plot threshold, axes, cells and norms as data.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"
#include "PointColours.h"
#include "SweptCharacteristic.h"

#include <limits>
#include <string>
#include <vector>

// One measured point: its frequency, the cell its attenuation goes into and the voltmeter's
// range index for it.
struct CFilterPoint {
    double dFreq = 0.0;
    int nCell = 0;
    int nSelRange = 1;
};

// The sweep around a centre and the stop-band points beside its edges.
struct CFilterBand {
    double dCentre = 0.0;
    double dFreqStep = -3000.0;  // the first half goes downwards
    double dSpan = 15000.0;      // on each side of the centre
    double dOffset1 = 0.0;       // the inner stop-band points, from the edges
    double dOffset2 = 0.0;       // the outer ones
};

struct CFilterSweepRule {
    double dLevel = 5.0;  // V at the generator
    // The metering waits: GetTime of the voltmeter's code over these, in seconds.
    double dStartDivisor = 100.0;
    double dReadDivisor = 100.0;
    double dRetuneDivisor = 100.0;
    bool bClamp = true;  // attenuations kept within 0..70 dB
    double dPlotBelow = std::numeric_limits<double>::infinity();
    const char* resultFormat = "%0.1f";
    double dYMax = 30.0;
    // The fixed points' next frequency is tuned at the end of the tick that measured the one
    // before (otherwise at the start of the point's own tick).
    bool bTuneAhead = false;
    // The live edits: generator level, frequency and voltmeter reading.
    int nLevelEdit = 1015, nFreqEdit = 1016, nReadingEdit = 1017;
    // The sweep's cells: edges and centre (kHz) and their attenuations, the stop-band rows'
    // frequencies, which are their result cells less nFreqToResult; -1 on a page of fixed points.
    int nLowerCell = 2, nCentreCell = 3, nUpperCell = 4;
    int nFreqToResult = 7;
};

class CFilterSweepPage : public CPageProv {
public:
    static constexpr double kMaxAttenuation = 70.0;
    static constexpr double kNoMarker = -99999.0;
    static constexpr int kGraphPlaceholder = 1223;

    CFilterSweepPage(plat::UINT templateId, int nCells, CFilterSweepRule rule, CHostConnection* host);

    // Whether the cell's value meets its norm; the flag of the cell is set from it. A cell
    // without a norm keeps its flag.
    void CheckNorm(int cell, double value);
    bool NormFlag(int cell) const { return m_bNorm.at(size_t(cell)) != 0; }

    graph::CGraphWnd m_graph;
    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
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
    // The edits of what is being measured (white on blue while running).
    virtual std::vector<int> CurrentEdits() const;
    // The result cells whose failed norm shows red.
    virtual std::vector<int> ResultCells() const = 0;
    // The controls that choose what is measured (disabled while running).
    virtual std::vector<int> SetupControls() const = 0;

    void SetupGraph();
    void PrepareGraph(double xMin, double xMax, double marker);
    // The norms of every result cell holding a value.
    void CheckStoredNorms();
    void Repaint();

    bool Sweeping() const { return m_bSweeping; }
    int CurrentCell() const;

    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void SweepTick();
    void PointTick();
    // The selective voltmeter tuned to m_dFreq at the range index.
    void RequestVoltmeter(int range);
    void SendFrequency();
    // One metering wait over the divisor; false when the run stopped meanwhile.
    bool MeteringWait(double divisor);
    // The attenuation of the last reading, or NaN for a reading without a value.
    double Attenuation() const;
    void NextSweepFrequency();
    void FinishSweep();
    void WriteBand(double centreAtt);
    void ShowLive();
    void EnableSetup(bool enable);

    CFilterSweepRule m_rule;
    std::vector<int> m_bNorm;
    CPointColours m_colours;
    CSweptCharacteristic m_sweep{CSweptCurveRule{}};
    CFilterBand m_band;
    bool m_bSweeping = false;
    bool m_bFixedRun = false;  // the page's own points, plotted
    bool m_bTuned = false;
    std::vector<CFilterPoint> m_points;
    size_t m_nNext = 0;  // index into m_points
};
