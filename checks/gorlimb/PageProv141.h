// Check 144's page (dialog 225, step 12): the insulation resistances of the DUVU receiver's four
// circuits in MΩ, each red below 20 MΩ as it is typed; the warning to take the boards out in red.
#pragma once

#include "InsulationDialogs.h"
#include "InsulationEntryPage.h"

namespace gorlimb {

class CPageProv141 : public CInsulationEntryPage {
public:
    enum : int { IDD = 225 };

    CPageProv141()
        : CInsulationEntryPage(IDD, "Измерение сопротивления изоляции", 4,
                               {CCheckPageIds::SecondLine(), InsulationDialog141()}, kDuvuInsulation, kWarningText)
    {
    }
};

}  // namespace gorlimb
