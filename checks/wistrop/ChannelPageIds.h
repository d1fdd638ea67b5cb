// The ids of Wistrop's HF cable and channel dialogs (182, 287, 288, 289): the second line's,
// with "Дальше" at 1176.
#pragma once

#include "CheckPageIds.h"

namespace wistrop {

constexpr CCheckPageIds ChannelPageIds()
{
    CCheckPageIds ids = CCheckPageIds::SecondLine();
    ids.nNext = 1176;
    return ids;
}

}  // namespace wistrop
