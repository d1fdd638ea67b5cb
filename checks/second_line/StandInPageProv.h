// A second-line check page until its check brings its own: the page's dialog, title and number
// of cells, each cell in an edit (1000 + i) that the user can type into.
#pragma once

#include "PageProv.h"

#include <memory>

class CStandInPageProv : public CPageProv {
public:
    CStandInPageProv(unsigned dialogId, const char* title, int nCells, int capacity);

    // A factory for a sheet's page row.
    static std::unique_ptr<plat::CPropertyPage> Make(unsigned dialogId, const char* title, int nCells, int capacity)
    {
        return std::make_unique<CStandInPageProv>(dialogId, title, nCells, capacity);
    }

protected:
    void BuildTemplate() override;
};
