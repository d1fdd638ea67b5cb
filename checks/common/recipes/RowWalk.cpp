// The row-by-row walk of a measured table.
#include "RowWalk.h"

#include "CheckPageKit.h"

// Start and Advance step the page kit's own point past rows the filter refuses, so Row is always
// derived from it.
bool CRowWalk::Start()
{
    m_kit.m_nPoint = m_rule.nFirstPoint;
    while (Row() < m_rule.nRows && !Walked(Row()))
        ++m_kit.m_nPoint;
    return Row() < m_rule.nRows;
}

bool CRowWalk::Walked(int row) const { return !m_rule.walked || m_rule.walked(row); }

int CRowWalk::Row() const { return m_kit.m_nPoint - m_rule.nFirstPoint; }

CRowWalk::Next CRowWalk::Advance(const std::function<void(int row)>& retune, double settleSeconds)
{
    ++m_kit.m_nPoint;
    while (Row() < m_rule.nRows && !Walked(Row()))
        ++m_kit.m_nPoint;
    // Checked before retune, which therefore never gets a row past the table: ten rows counted
    // from 1 end at point 11.
    if (Row() >= m_rule.nRows)
        return Next::pastLast;
    retune(Row());
    return m_kit.WaitStillBusy(settleSeconds) ? Next::retuned : Next::stopped;
}
