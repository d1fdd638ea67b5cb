// The insulation resistances of the DODO transmitter's circuits (dialog 221): 3 cells in MΩ, each red
// below 20 MΩ as it is typed; the warning to take the boards out in red.
#pragma once

#include "EntryDialogs.h"
#include "InsulationEntryPage.h"

namespace fentrasp {

class CPageProv71 : public CInsulationEntryPage {
public:
    enum : int { IDD = 221 };

    CPageProv71()
        : CInsulationEntryPage(IDD, "Измерение сопротивления изоляции", 3, {kEntryIds, EntryDialog71()},
                               kFentraspInsulation, kWarningText)
    {
    }
};

}  // namespace fentrasp
