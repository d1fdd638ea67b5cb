// "Зав. № и версии блоков" of the АКА protocol header: the serial numbers and versions of the
// boards and blocks. A device of fewer commands has no rows for the last boards: while "Лист 1"
// names that version, their edits and labels are hidden at every activation, their cells kept.
#pragma once

#include "TypedEntryPage.h"

#include <string>
#include <vector>

namespace aka {

struct CBlocksSheetRule {
    plat::DialogTemplate dialog;
    int nCells = 32;
    // The version page on the sheet, its cell and the version that hides the controls.
    int nVersionPage = 0;
    int nVersionCell = 0;
    std::string hidingVersion = "16";
    std::vector<int> hiddenIds;
};

// The receivers' blocks.
CBlocksSheetRule ReceiverBlocksSheet();

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164 };

    explicit CPageProv22(CBlocksSheetRule rule = ReceiverBlocksSheet());

protected:
    void OnActivate() override;

private:
    CBlocksSheetRule m_rule;
};

}  // namespace aka
