// Fentrasp's checks: the sheet of each and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

namespace fentrasp {

const CCheckTable& FentraspCheckTable();

}  // namespace fentrasp
