// The table of LF generator output levels for every pair of level words.
#pragma once

#include "tagCALIBR_K1_K2_Uout.h"

#include <vector>

namespace halvorsk {

// Appends, for K1 = 1..255 and within it K2 = 1..255, the level that the pair gives at full
// scale `full`; entries already in the table stay. Always 1.
int CalcArrayLGen(double full, std::vector<CCALIBR_K1_K2_Uout>& table);

}  // namespace halvorsk
