// Gorlimb's checks: the sheet of each and how the check runner fills it.
#pragma once

#include "CheckTable.h"

namespace gorlimb {

const CCheckTable& GorlimbCheckTable();

}  // namespace gorlimb
