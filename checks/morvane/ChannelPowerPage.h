// What Morvane's HF cable and channel pages add to the first line's dialogs: "Дальше".
#pragma once

#include "CheckPageIds.h"

namespace morvane {

struct CChannelPowerPage {
    enum : int { IDC_NEXT = CCheckPageIds::FirstLine().nNext };
};

}  // namespace morvane
