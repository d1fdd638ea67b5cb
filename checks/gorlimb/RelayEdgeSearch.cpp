// The edge search, one reading at a time.
#include "RelayEdgeSearch.h"

void CRelayEdgeSearch::Start(double frequency, int direction)
{
    m_nState = 0;
    m_dFreq = frequency;
    m_dStep = direction < 0 ? -m_rule.dCoarseStep : m_rule.dCoarseStep;
}

bool CRelayEdgeSearch::OnReading(bool released)
{
    if (m_nState == 0) {
        if (released) {
            m_nState = 1;
            // With the default rule, a release at 1400 Hz on the way up goes back 9 to 1391 and
            // turns the step from +10 into -1, so 1390 is read next.
            m_dFreq -= m_rule.dBackShare * m_dStep;
            m_dStep /= -m_rule.dFineDivisor;
        }
    } else if (m_nState == 1) {
        if (!released) {
            m_nState = 2;
            m_dStep = -m_dStep;
        }
    } else {
        // One operated reading drops the count to 2, and the frequency moves on by a fine step.
        m_nState = released ? m_nState + 1 : 2;
        if (m_nState == 2 + m_rule.nHeldReadings)
            return true;
    }
    // Counting the released readings, the frequency stays.
    if (m_nState <= 2)
        m_dFreq += m_dStep;
    return false;
}
