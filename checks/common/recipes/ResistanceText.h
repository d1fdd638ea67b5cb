// A measured resistance as the check pages write it into a cell: three significant figures
// below 1000 Ω (85.1, 123, 5.20, 0.50), the six decimals of "%f" from 1000 Ω on.
#pragma once

#include <string>

std::string ResistanceText(double ohms);
