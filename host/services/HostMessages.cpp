// The host's registered messages, registered before any window is made.
#include "HostMessages.h"

#include "include/HostInterface.h"

const plat::UINT g_uFindHostMessage = plat::RegisterWindowMessage(HOLLCARN_FIND_MESSAGE);
const plat::UINT g_uFindChildMessage = plat::RegisterWindowMessage(HOLLCARN_FIND_CHILD_MESSAGE);
