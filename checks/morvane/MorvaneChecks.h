// Morvane's checks: the sheet of each and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

namespace morvane {

const CCheckTable& MorvaneCheckTable();

}  // namespace morvane
