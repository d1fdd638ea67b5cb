// Brennik's checks: the sheet of each and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

namespace brennik {

const CCheckTable& BrennikCheckTable();

}  // namespace brennik
