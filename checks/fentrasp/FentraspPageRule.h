// The skeleton's rule of Fentrasp's measuring pages: the family's ids (frame 991, cells from
// 1000, Start/Stop 1169, the busy indicator 1170), the run validated first and stopped busy
// through the switching off, the ticks at half the LF multimeter's measurement time.
#pragma once

#include "CheckPage.h"

namespace fentrasp {

// The page's own Back, Next and Record (1167, 1166, 1168) are left to it.
CCheckPageRule FentraspPageRule();

}  // namespace fentrasp
