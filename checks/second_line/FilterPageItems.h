// What the filter pages' dialogs share: the frame, the live values of the HF generator (level
// and frequency) and of the selective voltmeter from their first edit on, the graph's
// placeholder and the Start button with the busy indicator.
#pragma once

#include "platform/dialogtemplate.h"

#include <vector>

std::vector<plat::DialogItem> FilterPageItems(int firstLiveEdit);
