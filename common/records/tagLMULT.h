// Calibration curves of the LF multimeter: curves 0 to 3 the voltage ranges 300 mV, 3 V, 30 V and
// 300 V, curve 4 the 100 mA range and curve 5 the 1 A range.
#pragma once

#include "tagCALIBR.h"

namespace halvorsk {

struct tagLMULT {
    tagLMULT();
    // 1 when all 6 curves pass their check, else 0.
    uint32_t Check() const;

    tagCALIBR m_Calibr[6];
    int32_t m_nId;  // record id 3, first in the archive form
    uint8_t m_gap580[4];
};

static_assert(offsetof(tagLMULT, m_Calibr) == 0);
static_assert(offsetof(tagLMULT, m_nId) == 576);
static_assert(sizeof(tagLMULT) == 584);

// The id, then curves 4, 5, 0, 3, 2, 1.
plat::Archive& operator<<(plat::Archive& ar, const tagLMULT& r);
plat::Archive& operator>>(plat::Archive& ar, tagLMULT& r);

}  // namespace halvorsk
