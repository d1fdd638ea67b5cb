// The numbers of the host's two registered messages, "Hollcarn_FIND2" and
// "Hollcarn_FIND_CHILD2", registered at start.
#pragma once

#include "platform/window.h"

extern const plat::UINT g_uFindHostMessage;
extern const plat::UINT g_uFindChildMessage;
