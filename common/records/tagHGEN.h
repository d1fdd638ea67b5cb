// Calibration record of the HF generator: two level curves and the curves of the five
// calibration frequencies.
#pragma once

#include "tagUBRENNOL_F.h"

namespace halvorsk {

struct tagHGEN {
    tagHGEN();
    // 1 when both m_Calibr curves pass; m_Freq takes no part.
    uint32_t Check() const;

    tagCALIBR m_Calibr[2];
    tagUBRENNOL_F m_Freq;
    int32_t m_nId;  // record id 5, first in the archive form
    uint8_t m_gap676[4];
};

static_assert(offsetof(tagHGEN, m_Calibr) == 0);
static_assert(offsetof(tagHGEN, m_Freq) == 192);
static_assert(offsetof(tagHGEN, m_nId) == 672);
static_assert(sizeof(tagHGEN) == 680);

// The id, m_Freq, then curves 0 and 1.
plat::Archive& operator<<(plat::Archive& ar, const tagHGEN& r);
plat::Archive& operator>>(plat::Archive& ar, tagHGEN& r);

}  // namespace halvorsk
