// The manipulation characteristic of a transceiver: y = 360·I / Iпок against the manipulation
// voltage Uм, kept as a stored curve; the quiescent current Iпок, the start of manipulation
// (the first point with I of at least 1 mA), the current and y at the point nearest to 100 V
// (within 1 V of it) and the full-manipulation voltage (where y reaches y(100) − 15), each with
// its verdict; and the next step of the LF generator's level after a point. The programs pass
// the number of points kept, the step table and the tolerances.
#pragma once

#include "StoredCurve.h"

#include <string>
#include <vector>

namespace graph {
class CGraphWnd;
}

struct CManipulationRule {
    // The level steps (V): below this current, then the first voltage row that holds, else the last.
    struct VoltageStep {
        double dLimit;
        bool bInclusive;  // U up to the limit (else below it)
        double dStep;
        // When U + (U − the previous point's U) passes this (0: never), the step is dAheadStep:
        // the next point does not jump past the fine rows.
        double dAheadLimit = 0.0;
        double dAheadStep = 0.0;
    };
    CStoredCurveRule curve{14, 36, "-999999", "%0.2f", true, false};
    double dStartCurrent = 0.001;  // A
    double dCurrentStep = 0.01;
    std::vector<VoltageStep> voltageSteps{{15.0, false, 0.05}, {93.0, false, 0.5}, {101.0, true, 0.025}};
    double dHighStep = 0.5;
    // Tolerances: Iпок (A), y at 100 V, Uполн.м. (V).
    double dQuiescentLow = 0.018, dQuiescentHigh = 0.022;
    double dY100Low = 160.0, dY100High = 175.0;
    double dFullLow = 5.0, dFullHigh = 15.0;
    // A level step that lands above this voltage (0: none) before the fine rows (the last
    // voltage row) were reached is taken back by half the step, again and again, until the
    // voltage lies in the fine rows or the halved step falls below dOvershootMinStep, when the
    // step becomes dOvershootFineStep and the fine rows count as reached. Past a step back the
    // rows between the first and the fine ones keep the step.
    double dOvershootAbove = 0.0;
    double dOvershootMinStep = 0.001;
    double dOvershootFineStep = 0.002;
    // The full-manipulation voltage: where y meets its target between two points, or (above 0)
    // the point nearest to the target within this many degrees.
    double dFullNearest = 0.0;
};

class CManipulationCurve {
public:
    // The cells the characteristic writes.
    enum Cell : int {
        quiescent = 0,
        current100 = 1,
        start = 2,
        full = 4,
        quiescentVerdict = 5,
        y100 = 8,
        fullVerdict = 9,
        y100Verdict = 10,
    };
    static constexpr int kResultCells = 13;  // 0..12 "не опр." at a start
    static constexpr double kNoPrevious = -99999.0;

    explicit CManipulationCurve(CManipulationRule rule) : m_rule(std::move(rule)), m_curve(m_rule.curve) {}

    // A new run: the results "не опр.", the points' cells empty, nothing tracked.
    void Start(std::vector<std::string>& cells);
    void SetQuiescent(std::vector<std::string>& cells, double current);
    // The point at (U, I): drawn, kept while slots remain, and the start and the point nearest
    // 100 V followed; the level step it calls for. Nothing is drawn while Iпок is 0 (y has no value).
    double AddPoint(std::vector<std::string>& cells, graph::CGraphWnd& graph, double voltage, double current);
    // Whether the reading lies above the overshoot's limit while the fine rows are still ahead.
    bool Overshoots(double voltage) const;
    // The level taken back by half the step (or kept, once the step is too small): the step
    // from here on.
    double StepBack(double& level, double step);
    // At the stop: the full-manipulation voltage over the graph's points in their order.
    void FindFullManipulation(std::vector<std::string>& cells, graph::CGraphWnd& graph) const;
    void Redraw(const std::vector<std::string>& cells, graph::CGraphWnd& graph) const { m_curve.Redraw(cells, graph); }

private:
    double Step(double voltage, double current);
    void FollowNearest100(std::vector<std::string>& cells, double voltage, double current, double y);
    double FullByInterpolation(graph::CGraphWnd& graph, double target) const;
    double FullByNearest(graph::CGraphWnd& graph, double target) const;
    static std::string Verdict(double value, double low, double high);

    CManipulationRule m_rule;
    CStoredCurve m_curve;
    double m_dQuiescent = -9999.0;
    double m_dStart = -9999.0;
    double m_dPrevU = kNoPrevious;  // the previous point's U past the first voltage row's limit
    double m_dI100 = -9999.0, m_dY100 = -9999.0, m_dDist100 = -9999.0;
    bool m_bFine = false;  // the fine rows reached
    bool m_bBack = false;  // the last level change was a step back
    double m_dBackStep = 0.0;
};
