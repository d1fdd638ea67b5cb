// The level ramp.
#include "LevelRamp.h"

// Searches for the level at which an input changes. The caller starts the ramp, then passes the
// input to OnInput before calling OnStep in a tick, because a change being confirmed blocks the
// step. The first input after Start becomes the reference state.
void CLevelRamp::Start(double level, int direction, Steps steps)
{
    m_steps = steps;
    Start(level, direction);
}

void CLevelRamp::Start(double level, int direction)
{
    m_dLevel = level;
    m_nDirection = direction;
    m_dStep = direction * m_steps.coarse;
    m_bRamp = true;
    m_nSettle = 0;
    m_bFound = false;
    m_bHolding = false;
    m_bBackingOff = false;
    m_nConfirm = 0;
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
    if (state == m_nInitial) {
        m_nConfirm = 0;
        m_bHolding = false;
        m_bBackingOff = false;
        return Watch::unchanged;
    }
    // With confirmTicks 2, two changed ticks are held and the third confirms; a return to the
    // initial state restarts the count.
    if (m_nConfirm < m_steps.confirmTicks) {
        ++m_nConfirm;
        m_bHolding = true;
        return Watch::confirming;
    }
    m_nConfirm = 0;
    m_bHolding = false;
    return OnConfirmedChange();
}

CLevelRamp::Watch CLevelRamp::OnConfirmedChange()
{
    if (m_bBackingOff) {
        m_dLevel -= m_nDirection * m_steps.backOff;
        if (m_dLevel < 0.0) {
            m_dLevel = 0.0;
            m_bBackingOff = false;
        }
        return Watch::backedOff;
    }
    if (!m_bFound && m_steps.fine > 0.0) {
        m_bFound = true;
        // Takes back the last coarse step: from 5 V with steps 1 and 0.1 the search resumes at 4
        // V.
        m_dLevel -= m_dStep;
        m_nSettle = 0;
        m_bRamp = true;
        m_dStep = m_nDirection * m_steps.fine;
        m_bBackingOff = m_steps.backOff > 0.0;
        return m_bBackingOff ? Watch::backedOff : Watch::firstChange;
    }
    m_bRamp = false;
    m_bFound = false;
    return Watch::found;
}

CLevelRamp::Step CLevelRamp::OnStep(double lower, double upper)
{
    if (!m_bRamp || m_bHolding)
        return Step::held;
    if (m_nSettle > 0) {
        --m_nSettle;
        return Step::held;
    }
    // With settleTicks 3 the level moves, then rests for two ticks.
    m_nSettle = m_steps.settleTicks - 1;
    m_dLevel += m_dStep;
    return m_dLevel > upper || m_dLevel < lower ? Step::outOfRange : Step::moved;
}
