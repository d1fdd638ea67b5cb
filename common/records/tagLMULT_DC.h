// Calibration curves of the LF multimeter in direct current: the six ranges of tagLMULT for
// positive (curves 0 to 5) and negative (6 to 11) polarity.
#pragma once

#include "tagCALIBR.h"

namespace halvorsk {

struct tagLMULT_DC {
    tagLMULT_DC();
    // 1 when all 12 curves pass their check, else 0.
    uint32_t Check() const;

    tagCALIBR m_Calibr[12];
    int32_t m_nId;  // record id 9, first in the archive form
    uint8_t m_gap1156[4];
};

static_assert(offsetof(tagLMULT_DC, m_Calibr) == 0);
static_assert(offsetof(tagLMULT_DC, m_nId) == 1152);
static_assert(sizeof(tagLMULT_DC) == 1160);

// The id, then curves 4, 5, 0, 3, 2, 1, 10, 11, 6, 9, 8, 7.
plat::Archive& operator<<(plat::Archive& ar, const tagLMULT_DC& r);
plat::Archive& operator>>(plat::Archive& ar, tagLMULT_DC& r);

}  // namespace halvorsk
