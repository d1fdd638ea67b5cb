// The АКА receivers' check table: each check's sheet and how the dispatcher runs it.
#pragma once

#include "AkaPageProv511.h"
#include "CheckTable.h"

#include <vector>

namespace aka {

// What a receiver's table takes of its own.
struct CReceiverTableRules {
    // The highest band edge F0 (Hz) the command parameters (139) start in.
    double dHighestCommandBand = 2500000.0;
    // The insulation's fields (134) held to the norm.
    std::vector<int> insulationJudged = {0, 1, 2};
    // The line filter's input resistance (154).
    CInputResistanceRule inputResistance;
    // The alarm levels (145), the line filter's input resistance by rows (137) and the checks of
    // 146-153, none of them a tree item, each opened by its number (the АКА-16 receiver's).
    bool bOffTreeChecks = false;
};

// The table with the default rules (the АКА-32 receiver's).
const CCheckTable& AkaReceiverCheckTable();
CCheckTable AkaReceiverCheckTable(const CReceiverTableRules& rules);

}  // namespace aka
