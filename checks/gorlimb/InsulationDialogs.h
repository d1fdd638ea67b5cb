// The dialogs of Gorlimb's insulation pages, on the second line's ids (frame 991, cell i in
// control 1000 + i), and their norm.
#pragma once

#include "InsulationMarks.h"
#include "platform/dialogtemplate.h"

namespace gorlimb {

// Below 20 MΩ is red; the inverter's and the DODO receiver's fields are read as their first nine
// characters, the DUVU receiver's as their first ten.
inline const CInsulationRule kInsulation{20.0, "T", 9};
inline const CInsulationRule kDuvuInsulation{20.0, "T", 10};
// The warning to take the boards out, in red.
inline constexpr int kWarningText = 1136;

const plat::DialogTemplate& InsulationDialog41();
const plat::DialogTemplate& InsulationDialog71();
const plat::DialogTemplate& InsulationDialog141();

}  // namespace gorlimb
