// The dialogs of Gorlimb's protocol header, "Лист 1" to "Лист 4": cell i of each sheet's step in
// control 1000 + i inside the frame 991; the numbers the receiver's data and the command delays
// hold take digits only.
#pragma once

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

namespace gorlimb {

inline constexpr CCheckPageIds kHeaderIds = CCheckPageIds::SecondLine();
// The rows of the command assignment, three cells each: its purpose, then the pick-up and the
// drop-out delay.
inline constexpr int kCommandRows = 14;

const plat::DialogTemplate& HeaderDialog21();
const plat::DialogTemplate& HeaderDialog22();
const plat::DialogTemplate& HeaderDialog23();
const plat::DialogTemplate& HeaderDialog24();

}  // namespace gorlimb
