// The level-unit change of the step dialogs (combo 1287): the unit label, the full-scale list
// refilled for the new unit on the same line, and the level field converted from the old unit
// to the new one through R1 (1253) and R2 (1254).
#pragma once

#include "StepIds.h"

namespace plat {
class CDialog;
}

namespace measurement {

// `unit` becomes the line chosen in 1287 (none counts as volts).
void OnLevelUnitChanged(plat::CDialog& dialog, int& unit, int pair);

}  // namespace measurement
