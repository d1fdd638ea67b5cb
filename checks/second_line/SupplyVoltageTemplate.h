// The dialog of the supply and stabiliser voltage pages: one row of cells per test point with
// its norm, one column per supply voltage headed by its box, the live reading and the run's
// buttons; and the skeleton's rule of the second line's supply pages.
#pragma once

#include "CheckPage.h"

#include <array>
#include <vector>

namespace plat {
class CDialog;
}

// The supplies' columns from the left, each with its box above it: the column (0 Uн, 1 0.8 Uн,
// 2 1.1 Uн) at each place.
using CSupplyColumnPlaces = std::array<int, 3>;
inline constexpr CSupplyColumnPlaces kSupplyColumnsInTurn = {0, 1, 2};

// `nWarning`: the hidden polarity warning's id, on a row of its own below the buttons (0: none).
void BuildSupplyVoltageTemplate(plat::CDialog& page, const std::vector<const char*>& rowNorms, int nWarning = 0,
                                CSupplyColumnPlaces places = kSupplyColumnsInTurn);

// Second-line ids and flow, the LF multimeter switched off at the stop.
CCheckPageRule SecondLineSupplyPageRule();
