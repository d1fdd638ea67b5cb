// CStandInPage: the cells in a grid of edits, ten to a row.
#include "StandInPage.h"

#include "CellGridTemplate.h"

CStandInPage::CStandInPage(unsigned dialogId, const char* title, int nCells, int pageIndex)
    : CPP(dialogId), CCheckCells(nCells), m_nPageIndex(pageIndex)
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
    for (int i = 0; i < m_nCells && i < int(m_strCell.size()); ++i)
        plat::DDX_Text(pDX, IDC_FIRST_CELL + i, m_strCell[size_t(i)]);
}
