// The dialogs of Fentrasp's entry pages: the protocol header's four sheets and the three
// insulation pages, on the family's ids (frame 991, cell i in control 1000 + i).
#pragma once

#include "CheckPageIds.h"
#include "InsulationMarks.h"
#include "platform/dialogtemplate.h"

namespace fentrasp {

inline constexpr CCheckPageIds kEntryIds = CCheckPageIds::Dastrel();
// The insulation pages' norm: below 20 MΩ is red, a field read as its first nine characters.
inline const CInsulationRule kFentraspInsulation{20.0, "T", 9};
// The insulation pages' warning to take the boards out, in red.
inline constexpr int kWarningText = 1126;

const plat::DialogTemplate& EntryDialog21();
const plat::DialogTemplate& EntryDialog22();
const plat::DialogTemplate& EntryDialog23();
const plat::DialogTemplate& EntryDialog24();
const plat::DialogTemplate& EntryDialog41();
const plat::DialogTemplate& EntryDialog71();
const plat::DialogTemplate& EntryDialog141();

}  // namespace fentrasp
