// Check 137's page (dialog 221, step 6): the insulation resistances of the DODO receiver's three
// circuits in MΩ, each red below 20 MΩ as it is typed; the warning to take the boards out in red.
#pragma once

#include "InsulationDialogs.h"
#include "InsulationEntryPage.h"

namespace gorlimb {

class CPageProv71 : public CInsulationEntryPage {
public:
    enum : int { IDD = 221 };

    CPageProv71()
        : CInsulationEntryPage(IDD, "Измерение сопротивления изоляции", 3,
                               {CCheckPageIds::SecondLine(), InsulationDialog71()}, kInsulation, kWarningText)
    {
    }
};

}  // namespace gorlimb
