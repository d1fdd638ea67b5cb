// The insulation resistances of the DUVU transmitter's circuits (dialog 217): 4 cells in MΩ, each red
// below 20 MΩ as it is typed; the warning to take the boards out in red.
#pragma once

#include "EntryDialogs.h"
#include "InsulationEntryPage.h"

namespace fentrasp {

class CPageProv141 : public CInsulationEntryPage {
public:
    enum : int { IDD = 217 };

    CPageProv141()
        : CInsulationEntryPage(IDD, "Измерение сопротивления изоляции", 4, {kEntryIds, EntryDialog141()},
                               kFentraspInsulation, kWarningText)
    {
    }
};

}  // namespace fentrasp
