// Calibration curves of the HF multimeter: curves 0 to 4 the voltage ranges 10 mV, 100 mV, 1 V,
// 10 V and 100 V, curve 5 the 100 mA range and curve 6 the 1 A range.
#pragma once

#include "tagCALIBR.h"

namespace halvorsk {

struct tagHMULT {
    tagHMULT();
    // 1 when all 7 curves pass their check, else 0.
    uint32_t Check() const;

    tagCALIBR m_Calibr[7];
    int32_t m_nId;  // record id 2, first in the archive form
    uint8_t m_gap676[4];
};

static_assert(offsetof(tagHMULT, m_Calibr) == 0);
static_assert(offsetof(tagHMULT, m_nId) == 672);
static_assert(sizeof(tagHMULT) == 680);

// The id, then curves 5, 1, 4, 0, 3, 6, 2.
plat::Archive& operator<<(plat::Archive& ar, const tagHMULT& r);
plat::Archive& operator>>(plat::Archive& ar, tagHMULT& r);

}  // namespace halvorsk
