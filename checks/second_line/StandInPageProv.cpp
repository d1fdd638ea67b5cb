// CStandInPageProv: the cells in a grid of edits.
#include "StandInPageProv.h"

#include "CellGridTemplate.h"

CStandInPageProv::CStandInPageProv(unsigned dialogId, const char* title, int nCells, int capacity)
    : CPageProv(dialogId, nCells, {}, capacity)
{
    setWindowTitle(QString::fromUtf8(title));
}

void CStandInPageProv::BuildTemplate()
{
    BuildCellGridTemplate(*this, m_nCells, IDC_FIRST_CELL);
}
