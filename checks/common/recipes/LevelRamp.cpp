// The level ramp.
#include "LevelRamp.h"

void CLevelRamp::Start(double level, int direction)
{
    m_dLevel = level;
    m_nDirection = direction;
    m_dStep = direction * m_steps.coarse;
    m_bRamp = true;
    m_nSettle = 0;
    m_bFound = false;
    m_bTakeInitial = true;
}

void CLevelRamp::Stop()
{
    m_bRamp = false;
    m_bFound = false;
    m_bTakeInitial = false;
}

CLevelRamp::Watch CLevelRamp::OnInput(int state)
{
    if (m_bTakeInitial) {
        m_nInitial = state;
        m_bTakeInitial = false;
    }
    if (state == m_nInitial)
        return Watch::unchanged;
    if (!m_bFound) {
        m_bFound = true;
        m_dLevel -= m_dStep;
        m_nSettle = 0;
        m_bRamp = true;
        m_dStep = m_nDirection * m_steps.fine;
        return Watch::firstChange;
    }
    m_bRamp = false;
    m_bFound = false;
    return Watch::found;
}

CLevelRamp::Step CLevelRamp::OnStep(double lower, double upper)
{
    if (!m_bRamp)
        return Step::held;
    if (m_nSettle != 0) {
        if (++m_nSettle >= m_steps.settleTicks)
            m_nSettle = 0;
        return Step::held;
    }
    m_nSettle = 1;
    m_dLevel += m_dStep;
    return m_dLevel > upper || m_dLevel < lower ? Step::outOfRange : Step::moved;
}
