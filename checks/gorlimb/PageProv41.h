// Check 134's page (dialog 168, step 4): the insulation resistances of the И6 inverter's three
// circuits in MΩ, each red below 20 MΩ as it is typed.
#pragma once

#include "InsulationDialogs.h"
#include "InsulationEntryPage.h"

namespace gorlimb {

class CPageProv41 : public CInsulationEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41()
        : CInsulationEntryPage(IDD, "Измерение сопротивления изоляции И6", 3,
                               {CCheckPageIds::SecondLine(), InsulationDialog41()}, kInsulation)
    {
    }
};

}  // namespace gorlimb
