// Check 134's page: the insulation resistances of five groups of circuits, measured with a
// megohmmeter outside the test set and typed in MΩ; one below 10 MΩ shows red.
#pragma once

#include "InsulationEntryPage.h"

class CPageProv41 : public CInsulationEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41() : CInsulationEntryPage(IDD, "Проверка изоляции", 5, {CCheckPageIds::SecondLine()}, {10.0, "T"}) {}

protected:
    void BuildTemplate() override;
};
