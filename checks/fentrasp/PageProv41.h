// The insulation resistances of the inverter's circuits (dialog 168): 3 cells in MΩ, each red
// below 20 MΩ as it is typed.
#pragma once

#include "EntryDialogs.h"
#include "InsulationEntryPage.h"

namespace fentrasp {

class CPageProv41 : public CInsulationEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41() : CInsulationEntryPage(IDD, "Измерение сопротивления изоляции И6", 3, {kEntryIds, EntryDialog41()}, kFentraspInsulation) {}
};

}  // namespace fentrasp
