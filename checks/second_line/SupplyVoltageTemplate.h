// The dialog of the supply and stabiliser voltage pages: one row of cells per test point with
// its norm, one column per supply voltage headed by its box, the live reading and the run's
// buttons.
#pragma once

#include <vector>

namespace plat {
class CDialog;
}

void BuildSupplyVoltageTemplate(plat::CDialog& page, const std::vector<const char*>& rowNorms);
