// What a filter sweep page measures and how, as a program gives it: the points, the band swept,
// the meter and its ranging, the generator's setting at each point, the limits kept, the waits,
// the graph's looks, the start's check and what the sweep does without edges.
#pragma once

#include <limits>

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
