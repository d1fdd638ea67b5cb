// Calibration record of the LF generator: a level curve and the curves of the five calibration
// frequencies.
#pragma once

#include "tagUBRENNOL_F.h"

namespace halvorsk {

struct tagLGEN {
    tagLGEN();
    // 1 when m_Calibr passes; m_Freq takes no part.
    uint32_t Check() const;

    tagCALIBR m_Calibr;
    tagUBRENNOL_F m_Freq;
    int32_t m_nId;  // record id 6, first in the archive form
    uint8_t m_gap580[4];
};

static_assert(offsetof(tagLGEN, m_Calibr) == 0);
static_assert(offsetof(tagLGEN, m_Freq) == 96);
static_assert(offsetof(tagLGEN, m_nId) == 576);
static_assert(sizeof(tagLGEN) == 584);

// The id, m_Freq, then m_Calibr.
plat::Archive& operator<<(plat::Archive& ar, const tagLGEN& r);
plat::Archive& operator>>(plat::Archive& ar, tagLGEN& r);

}  // namespace halvorsk
