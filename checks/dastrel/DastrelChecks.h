// Dastrel's checks: the sheet of each and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

namespace dastrel {

const CCheckTable& DastrelCheckTable();

}  // namespace dastrel
