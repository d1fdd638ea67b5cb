// The first line's check page.
#include "FirstLinePage.h"

void CFirstLinePage::ResetResults()
{
    for (int i = 1; i < m_nCells; ++i)
        m_strCell[size_t(i)] = "не изм.";
}
