// The input resistance of a receiver at a row of frequencies: the HF generator feeds the input
// at the page's level, the selective voltmeter tuned with it reads the voltage and the HF
// multimeter's ammeter the current. A point a tick: both read, each meter moved one range step
// a tick until both fit, R = U / I plotted against frequency and written with three significant
// figures, then the next point is tuned and settles; past the last point the page stops. A
// point whose meters give no value after the rule's misses is left unmeasured. Cells 0 .. n-1
// hold the frequencies (kHz), cells n .. 2n-1 the resistances (Ω). The page walks by itself:
// the point buttons do nothing. A program passes its page rule and its walk's, builds the
// dialog and fills the grid from its header at the first activation.
#pragma once

#include "CheckPage.h"
#include "GraphWnd.h"
#include "PointColours.h"
#include "ResistancePoint.h"
#include "ResistanceText.h"
#include "RowWalk.h"

#include <functional>
#include <optional>
#include <vector>

// The controls of the readings shown while a point is measured, and the graph's placeholder.
struct CResistanceWalkIds {
    int nCurrent;
    int nVoltage;
    int nGenFreq;
    int nGraph;
    // The edit of the generator's level (0: the level is in a cell).
    int nLevel = 0;
};

// The resistances the norm holds, Ω.
struct CResistanceNorm {
    double dMin;
    double dMax;
};

struct CResistanceWalkRule {
    int nPoints = 13;
    CResistanceWalkIds ids;
    // The cell holding the generator's level (V) as typed (-1: the level's own edit).
    int nLevelCell = -1;
    double dLevel = 2.0;  // V, until the user types another
    // How the level's edit shows it at the start.
    const char* levelFormat = "%0.0f";
    // The norm and the points it judges; none: no point is judged.
    std::optional<CResistanceNorm> norm;
    std::function<bool(int point)> judged;
    // What the selective voltmeter's switching on carries: the address of its request in the
    // host's record, or 0 (the host reads the request from its own view of the record).
    enum class SelVOn { recordAddress, zero };
    SelVOn selvOn = SelVOn::recordAddress;
    // While running, the other points' resistances on the button face.
    bool bFaceWhileRunning = false;
    // The points walked (none: every point); the others keep their results.
    std::function<bool(int point)> walked;
    // How a resistance from 1000 Ω on is written.
    LargeResistance largeResistance = LargeResistance::sixDecimals;
    // A frequency changed in its edit clears every resistance and the graph as the edit loses
    // the focus.
    bool bFrequencyEditClears = false;
    // The graph's resistance axis spans the results (a result that is no number counts as 0).
    bool bFitResistanceAxis = false;
};

class CResistanceWalkPage : public CCheckPage {
public:
    // The records of `host` (never null).
    CResistanceWalkPage(plat::UINT templateId, int nCells, CCheckPageRule rule, int capacity,
                        CResistanceWalkRule walk, CHostConnection* host);

    int Points() const { return m_walkRule.nPoints; }
    int ResultCell(int point) const { return m_walkRule.nPoints + point; }

    double m_dLevel;  // V, the generator's level of the run
    graph::CGraphWnd m_graph;

    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void SwitchOnInstruments() override;
    // The readings' controls cleared, no point current.
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int point) override;

    // The walk from the first point walked at its frequency, every resistance unmeasured;
    // false when no point is walked.
    bool StartWalk();
    // The graph laid over its placeholder with the units of frequency and resistance, 0..1 up.
    void PlaceGraph();
    // A stored resistance judged and drawn at x (Hz); a cell never filled or unmeasured is
    // passed over.
    void ShowStoredPoint(int point, double x);
    // The point being measured white on blue while running, the judged points out of norm
    // white on red.
    void PaintCells();
    double CellNumber(int cell) const;
    // The resistance axis from the least result to the greatest, where the rule fits it.
    void FitResistanceAxis();

private:
    std::vector<std::string> Frequencies() const;
    void ClearResistances();
    // The point's voltage and current; false when the tick ends here.
    bool ReadPoint(double& volts, double& amperes);
    void RecordPoint(double volts, double amperes);
    void Retune(int point);
    void JudgePoint(int point, double ohms);
    void ShowNumber(int id, const char* format, double value);

    CResistanceWalkRule m_walkRule;
    std::vector<int> m_bNorm;  // a flag a point, 1 in norm
    CRowWalk m_walk;
    CResistancePoint m_point{*this};
    CPointColours m_colours;
};
