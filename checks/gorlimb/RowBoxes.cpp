// The row boxes' clicks and queries.
#include "RowBoxes.h"

#include "CPP.h"

namespace gorlimb {

// Row n's box is the control nFirstBox + n, and the ticks live only in the page's controls, so
// each handled click ends by working out the start button from them again.
bool CRowBoxes::OnClick(int id)
{
    if (id == m_ids.nAll || id == m_ids.nNone)
        TickAll(id == m_ids.nAll);
    else if (id < m_ids.nFirstBox || id >= m_ids.nFirstBox + m_ids.nRows)
        return false;
    m_page.UpdateDataGuarded(plat::TRUE);
    EnableStart();
    return true;
}

void CRowBoxes::TickAll(bool ticked)
{
    for (int row = 0; row < m_ids.nRows; ++row)
        m_page.CheckDlgButton(m_ids.nFirstBox + row, ticked ? 1 : 0);
}

bool CRowBoxes::Ticked(int row) const { return m_page.IsDlgButtonChecked(m_ids.nFirstBox + row) != 0; }

// With three rows and only row 1 ticked, 0 gives 1, while 2 gives 3, the row count.
int CRowBoxes::NextTicked(int row) const
{
    while (row < m_ids.nRows && !Ticked(row))
        ++row;
    return row;
}

void CRowBoxes::Enable(bool enable)
{
    for (int row = 0; row < m_ids.nRows; ++row)
        m_page.EnableDlgItem(m_ids.nFirstBox + row, enable);
    m_page.EnableDlgItem(m_ids.nAll, enable);
    m_page.EnableDlgItem(m_ids.nNone, enable);
}

void CRowBoxes::EnableStart() { m_page.EnableDlgItem(m_ids.nStart, NextTicked(0) < m_ids.nRows); }

}  // namespace gorlimb
