// CStandInPage: the cells in a grid of edits, ten to a row.
#include "StandInPage.h"

#include "CellGridTemplate.h"

#include <algorithm>

// Gives a check page its cells as edits with consecutive control ids: the template creates them
// and the data exchange ties each to its string, so both must count from the same first id.
CStandInPage::CStandInPage(unsigned dialogId, const char* title, int nCells, int pageIndex)
    : CPP(dialogId), CCheckCells(nCells, std::max(nCells, 100)), m_nPageIndex(pageIndex)
{
    setWindowTitle(QString::fromUtf8(title));
}

void CStandInPage::BuildTemplate()
{
    BuildCellGridTemplate(*this, m_nCells, IDC_FIRST_CELL);
}

void CStandInPage::DoDataExchange(plat::CDataExchange* pDX)
{
    CPP::DoDataExchange(pDX);
    // Stops at the shorter of the cell count and the string array, so m_strCell is not read past
    // its end. Cell 3 goes with control 1001.
    for (int i = 0; i < m_nCells && i < int(m_strCell.size()); ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
}

CSheetPageRow StandInRow(unsigned dialogId, const char* title, int nCells)
{
    CSheetPageRow row;
    row.make = [dialogId, title, nCells](const CPageContext& context) {
        return CStandInPage::Make(dialogId, title, nCells, context.nPageIndex);
    };
    return row;
}
