// The АКА transmitters' check table: each check's sheet and how the dispatcher runs it.
#pragma once

#include "CheckTable.h"

namespace aka {

const CCheckTable& AkaTransmitterCheckTable();

}  // namespace aka
