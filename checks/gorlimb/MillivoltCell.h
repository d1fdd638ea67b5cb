// A meter's reading as the DODO pages store it in a cell: millivolts to a tenth, or "не изм." for
// a meter without a value (a negative reading), which no cell may show as a voltage.
#pragma once

#include <string>

namespace gorlimb {

std::string MillivoltCell(double volts);

}  // namespace gorlimb
