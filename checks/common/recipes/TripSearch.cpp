// The trip search, one tick at a time.
#include "TripSearch.h"

#include "MeasurementHelpers.h"

#include <algorithm>

// Steps a level towards the point where an input trips, one decision per tick, and tells the page
// what to do through an Action. A run begins with Start, then CheckInitial settles the initial
// states that IsTripped compares against, and its result feeds OnTick. Start leaves m_nInit alone,
// so the expected states set by the page survive it.
void CTripSearch::Start(double level, double coarseStep, double lowerBound, double upperBound)
{
    m_dLevel = level;
    m_dStartStep = coarseStep;
    m_dStep = CoarseStep();
    m_dLower = lowerBound;
    m_dUpper = upperBound;
    m_bRefined = false;
    m_bConfirming = false;
    m_nConfirm = 0;
    m_bStepping = 1;
    m_bOddTick = 0;
    m_bCheckInitial = 1;
}

bool CTripSearch::CheckInitial(uint32_t inputs)
{
    if (!m_bCheckInitial)
        return true;
    const int d1 = halvorsk::GetBit(inputs, 1);
    const int d2 = halvorsk::GetBit(inputs, 2);
    if (m_rule.bInitialFromFirstTick) {
        m_nInit[0] = d1;
        m_nInit[1] = d2;
    } else if (d1 != m_nInit[0] || (m_rule.nCheckedInputs > 1 && d2 != m_nInit[1])) {
        // The check stays pending after a mismatch, so the next call compares again.
        return false;
    }
    m_bCheckInitial = 0;
    return true;
}

bool CTripSearch::IsTripped(uint32_t inputs, int input) const
{
    // The range test comes first because it guards the index into m_nInit.
    return input >= 1 && input <= 2 && halvorsk::GetBit(inputs, input) != m_nInit[input - 1];
}

CTripSearch::Action CTripSearch::OnTick(bool tripped)
{
    if (!tripped) {
        m_bConfirming = false;
        m_nConfirm = 0;
        return StepUp();
    }
    // Still tripped since the first step back: the level keeps dropping by the fine step until a
    // release clears this flag.
    if (m_bConfirming)
        return Lower(m_dStep);
    if (!m_bRefined) {
        m_bRefined = true;
        m_bConfirming = true;
        const double coarse = m_dStep;
        m_dStep = std::max(m_dStep / m_rule.dFineDivisor, m_rule.dMinStep);
        return Lower(m_rule.bCoarseStepBack ? coarse : m_dStep);
    }
    // Reached only when the input trips again after a release. With nHeldTicks 5, four ticks
    // return held and the fifth returns measure; a release in between restarts the count.
    if (++m_nConfirm < m_rule.nHeldTicks)
        return Action::held;
    m_nConfirm = 0;
    m_dStep = CoarseStep();
    m_bRefined = false;
    m_bConfirming = false;
    return Action::measure;
}

CTripSearch::Action CTripSearch::StepUp()
{
    if (!m_bStepping)
        return Action::waited;
    if (m_rule.bEveryOtherTick && !m_bOddTick) {
        m_bOddTick = 1;
        return Action::waited;
    }
    m_bOddTick = 0;
    m_dLevel += m_dStep;
    // The level has already moved when outOfRange is returned, so m_dLevel then holds the value
    // past the bound.
    return m_dLevel > m_dUpper || m_dLevel < m_dLower ? Action::outOfRange : Action::raised;
}

CTripSearch::Action CTripSearch::Lower(double step)
{
    if (!m_rule.bStopAtLowerBound && m_dLevel - step < m_dLower) {
        m_dLevel -= step;
        return Action::outOfRange;
    }
    m_dLevel = std::max(m_dLevel - step, m_dLower);
    return Action::lowered;
}

double CTripSearch::CoarseStep() const { return std::max(m_dStartStep, m_rule.dMinStep); }
