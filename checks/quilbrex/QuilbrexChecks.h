// Quilbrex's checks: the sheet of each and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

namespace quilbrex {

const CCheckTable& QuilbrexCheckTable();

}  // namespace quilbrex
