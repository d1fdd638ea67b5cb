// A check page until its check brings its own: the page's dialog, title and number of cells,
// each cell in an edit (998 + i) that the user can type into, so that the check's protocol
// cells can already be filled in by hand.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "CheckTable.h"

#include <memory>

class CStandInPage : public CPP, public CCheckCells {
public:
    enum : int { IDC_FIRST_CELL = 998 };

    CStandInPage(unsigned dialogId, const char* title, int nCells, int pageIndex = 0);

    // Pages of one class on one sheet tell themselves apart by it.
    const int m_nPageIndex;

    // A factory for a sheet's page row.
    static std::unique_ptr<plat::CPropertyPage> Make(unsigned dialogId, const char* title, int nCells, int pageIndex)
    {
        return std::make_unique<CStandInPage>(dialogId, title, nCells, pageIndex);
    }

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
};

// A sheet's row of a stand-in page; the title lives as long as the row.
CSheetPageRow StandInRow(unsigned dialogId, const char* title, int nCells);
