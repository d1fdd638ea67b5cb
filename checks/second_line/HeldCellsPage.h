// A page a sheet holds without showing it: it takes its cells from the check's array and gives
// them back unchanged, so that the cells of the pages after it lie where the protocol has them.
#pragma once

#include "CheckCells.h"
#include "PageRow.h"
#include "platform/propertypage.h"

class CHeldCellsPage : public plat::CPropertyPage, public CCheckCells {
public:
    explicit CHeldCellsPage(int nCells) : plat::CPropertyPage(0), CCheckCells(nCells) {}
};

// The sheet row of such a page of `nCells` cells.
inline CSheetPageRow HeldCells(int nCells)
{
    CSheetPageRow row;
    row.make = [nCells](const CPageContext&) { return std::make_unique<CHeldCellsPage>(nCells); };
    row.bTab = false;
    return row;
}
