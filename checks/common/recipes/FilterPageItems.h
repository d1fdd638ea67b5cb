// What the filter pages' dialogs share: the frame, the live values of the HF generator (level
// and frequency) and of the meter, the graph's placeholder and the Start button with the busy
// indicator, at the ids of the page's family and rule.
#pragma once

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

#include <vector>

struct CFilterSweepRule;

std::vector<plat::DialogItem> FilterPageItems(const CCheckPageIds& ids, const CFilterSweepRule& rule);
