// Wistrop's checks: the sheet of each and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

namespace wistrop {

const CCheckTable& WistropCheckTable();

}  // namespace wistrop
