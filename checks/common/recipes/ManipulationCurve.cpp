// The manipulation characteristic and its results.
#include "ManipulationCurve.h"

#include "GraphWnd.h"
#include "LinearInterpolate.h"
#include "platform/text.h"

#include <cmath>

namespace {

// Builds the curve from measured points and tells the caller how far to raise the voltage next.
// Start clears the results, SetQuiescent supplies the current that AddPoint scales by, and
// FindFullManipulation works on the finished graph with the value kept near 100 V. Overshoots and
// StepBack let the caller retreat when coarse steps went too far, and Step then keeps the reduced
// step.
constexpr double kNear100 = 1.0;  // V
constexpr double kFullBelow100 = 15.0;

}  // namespace

void CManipulationCurve::Start(std::vector<std::string>& cells)
{
    for (int i = 0; i < kResultCells && size_t(i) < cells.size(); ++i)
        cells[size_t(i)] = "не опр.";
    m_curve.ResetCells(cells);
    m_curve.Start();
    // The negative value marks a result as not found yet; later sign tests rely on it.
    m_dQuiescent = m_dStart = m_dI100 = m_dY100 = m_dDist100 = -9999.0;
    m_dPrevU = kNoPrevious;
    m_bFine = m_bBack = false;
}

void CManipulationCurve::SetQuiescent(std::vector<std::string>& cells, double current)
{
    m_dQuiescent = current;
    cells[quiescent] = plat::Format("%0.2f", current * 1000.0);
    cells[quiescentVerdict] = Verdict(current, m_rule.dQuiescentLow, m_rule.dQuiescentHigh);
}

double CManipulationCurve::AddPoint(std::vector<std::string>& cells, graph::CGraphWnd& graph, double voltage,
                                    double current)
{
    if (m_dQuiescent != 0.0) {
        // The quiescent current corresponds to 360, so half of it gives 180.
        const double y = 360.0 * current / m_dQuiescent;
        m_curve.AddPoint(cells, graph, voltage, y);
        FollowNearest100(cells, voltage, current, y);
    }
    // Only the first voltage that reaches the starting current is kept.
    if (current >= m_rule.dStartCurrent && m_dStart < 0.0) {
        m_dStart = voltage;
        cells[start] = plat::Format("%0.2f", voltage);
    }
    return Step(voltage, current);
}

double CManipulationCurve::Step(double voltage, double current)
{
    if (current < m_rule.dStartCurrent)
        return m_rule.dCurrentStep;
    double step = m_rule.dHighStep;
    size_t rowTaken = m_rule.voltageSteps.size();
    // The first matching row wins, so the rule's rows must be in ascending order of limit.
    for (size_t r = 0; r < m_rule.voltageSteps.size(); ++r) {
        const CManipulationRule::VoltageStep& row = m_rule.voltageSteps[r];
        if (voltage < row.dLimit || (row.bInclusive && voltage == row.dLimit)) {
            // Assumes the last rise repeats: from 90 to 94 V predicts 98 V, which takes the
            // smaller look-ahead row step only if it exceeds dAheadLimit.
            const bool ahead = row.dAheadLimit > 0.0 && voltage + (voltage - m_dPrevU) > row.dAheadLimit;
            step = ahead ? row.dAheadStep : row.dStep;
            rowTaken = r;
            break;
        }
    }
    // Stored after the look-ahead, which needs the voltage of the point before.
    if (!m_rule.voltageSteps.empty() && voltage >= m_rule.voltageSteps.front().dLimit)
        m_dPrevU = voltage;
    if (m_rule.dOvershootAbove > 0.0 && !m_rule.voltageSteps.empty()) {
        // The rows are taken in order: the last one is taken only within the fine rows.
        if (rowTaken == m_rule.voltageSteps.size() - 1) {
            m_bFine = true;
            m_bBack = false;
        } else if (m_bBack && rowTaken != 0) {
            step = m_dBackStep;
        }
    }
    return step;
}

bool CManipulationCurve::Overshoots(double voltage) const
{
    return m_rule.dOvershootAbove > 0.0 && !m_bFine && voltage > m_rule.dOvershootAbove;
}

double CManipulationCurve::StepBack(double& level, double step)
{
    // With a minimum of 1, a step of 4 lowers the level by 2, the next call by 1; then 0.5 is too
    // small, so the level stays and the fine step begins.
    step /= 2.0;
    if (step < m_rule.dOvershootMinStep) {
        m_bFine = true;
        m_bBack = false;
        step = m_rule.dOvershootFineStep;
    } else {
        level -= step;
        m_bBack = true;
    }
    m_dBackStep = step;
    return step;
}

void CManipulationCurve::FollowNearest100(std::vector<std::string>& cells, double voltage, double current, double y)
{
    const double distance = std::fabs(100.0 - voltage);
    if (distance >= kNear100)
        return;
    // Only a strictly nearer point replaces the one held, so of 99.5 and 100.5 V the earlier
    // stays.
    if (m_dI100 < 0.0 || distance < m_dDist100) {
        m_dI100 = current;
        m_dY100 = y;
        m_dDist100 = distance;
    }
    cells[current100] = plat::Format("%0.2f", m_dI100 * 1000.0);
    cells[y100] = plat::Format("%0.2f", m_dY100);
    cells[y100Verdict] = Verdict(m_dY100, m_rule.dY100Low, m_rule.dY100High);
}

void CManipulationCurve::FindFullManipulation(std::vector<std::string>& cells, graph::CGraphWnd& graph) const
{
    // Without a point near 100 V there is no target, and the cells keep their initial text.
    if (m_dY100 <= 0.0)
        return;
    const double target = m_dY100 - kFullBelow100;
    const double result =
        m_rule.dFullNearest > 0.0 ? FullByNearest(graph, target) : FullByInterpolation(graph, target);
    // Both searches return -1 when nothing was found.
    if (result < 1e-6)
        return;
    cells[full] = plat::Format("%0.2f", result);
    cells[fullVerdict] = Verdict(result, m_rule.dFullLow, m_rule.dFullHigh);
}

double CManipulationCurve::FullByNearest(graph::CGraphWnd& graph, double target) const
{
    // Point 0 is passed over; the first of equally near points holds.
    double result = -1.0, nearest = m_rule.dFullNearest;
    for (int i = 1; i < graph.GetCountPoints(); ++i) {
        double x = 0.0, y = 0.0;
        graph.GetAtPoint(i, x, y);
        if (std::fabs(y - target) < nearest) {
            nearest = std::fabs(y - target);
            result = x;
        }
    }
    return result;
}

double CManipulationCurve::FullByInterpolation(graph::CGraphWnd& graph, double target) const
{
    double result = -1.0;
    double xPrev = 0.0, yPrev = 0.0;
    for (int i = 0; i < graph.GetCountPoints(); ++i) {
        double x = 0.0, y = 0.0;
        graph.GetAtPoint(i, x, y);
        // Takes the first point above the target and the one before it: (60, 300) and (62, 340)
        // with target 320 give 61 V. A result that is not positive is tried again at the next
        // point.
        if (i > 0 && y > target && !(result >= 1e-6)) {
            // The axes swapped: the voltage at which y meets the target.
            double found = 0.0;
            result = LinearInterpolate(&target, &found, &xPrev, &yPrev, &x, &y, 0);
            if (!std::isfinite(result))
                result = -1.0;
        }
        xPrev = x;
        yPrev = y;
    }
    return result;
}

std::string CManipulationCurve::Verdict(double value, double low, double high)
{
    // Both limits count as within tolerance.
    return value >= low && value <= high ? "в допуске" : "не в допуске";
}
