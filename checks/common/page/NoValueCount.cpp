// Counting a meter's misses.
#include "NoValueCount.h"

// With nMisses 3, two misses retry; the third returns `then`.
CNoValueRule::Then CNoValueCount::Miss()
{
    if (m_rule.nMisses <= 0 || ++m_nMisses < m_rule.nMisses)
        return CNoValueRule::Then::retry;
    m_nMisses = 0;
    return m_rule.then;
}
