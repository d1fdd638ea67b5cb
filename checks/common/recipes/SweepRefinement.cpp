// The sweep's one refinement around a turn of its reading.
#include "SweepRefinement.h"

#include <algorithm>

// Moves a sweep through the states waiting, coarse, fine and after, one reading per Take, with
// Start resetting all but the rule. Take judges the reading at the present position and leaves the
// move to the next point to Advance, except at the turn, where TurnBack moves the position itself.
void CSweepRefinement::Start(double position, double step, double floor)
{
    m_state = m_rule.arm ? State::waiting : State::coarse;
    m_dPosition = position;
    m_dStep = m_dCoarseStep = step;
    m_dFloor = floor;
    m_dMark = position;
    m_dPrevious = kNoPrevious;
}

CSweepRefinement::Then CSweepRefinement::Take(double reading)
{
    // A negative previous value means there is none yet, so the first reading is compared with
    // itself.
    if (m_dPrevious < 0.0)
        m_dPrevious = reading;
    switch (m_state) {
    case State::waiting:
        if (m_rule.arm->Holds(reading, m_dPrevious))
            m_state = State::coarse;
        break;
    case State::coarse:
        if (m_rule.turn.Holds(reading, m_dPrevious)) {
            TurnBack();
            return Then::steppedBack;
        }
        break;
    case State::fine:
        if (m_dPosition > m_dMark) {
            m_state = State::after;
            m_dStep = m_dCoarseStep;
        }
        break;
    case State::after:
        break;
    }
    m_dPrevious = reading;
    return Then::record;
}

void CSweepRefinement::TurnBack()
{
    m_state = State::fine;
    // The mark is computed before the position moves back: a turn at 10 with coarse step 1 and the
    // default rule gives mark 11, position 8 and fine step 0.1.
    m_dMark = m_dPosition + m_rule.dMarkSteps * m_dCoarseStep;
    m_dPosition = std::max(m_dPosition - m_rule.dBackSteps * m_dCoarseStep, m_dFloor);
    m_dStep = m_rule.dFineDivisor > 0.0 ? m_dCoarseStep / m_rule.dFineDivisor : m_rule.dFineStep;
}
