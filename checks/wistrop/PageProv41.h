// Check 134's page: the insulation resistances of three schemes, measured with a 1000 V
// megohmmeter and typed in MΩ; one below 20 MΩ shows white on red.
#pragma once

#include "InsulationEntryPage.h"

namespace wistrop {

class CPageProv41 : public CInsulationEntryPage {
public:
    enum : int { IDD = 168 };
    CPageProv41();
};

}  // namespace wistrop
