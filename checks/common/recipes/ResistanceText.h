// A measured resistance as the check pages write it into a cell: three significant figures
// below 1000 Ω (85.1, 123, 5.20, 0.50); from 1000 Ω on the six decimals of "%f", or, for a page
// that never writes fewer than no decimals, the whole ohms (1234).
#pragma once

#include <string>

enum class LargeResistance { sixDecimals, whole };

std::string ResistanceText(double ohms, LargeResistance large = LargeResistance::sixDecimals);
