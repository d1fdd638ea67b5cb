// Calibration curves of the selective (or wideband) voltmeter: one tagUBRENNOL_W per voltage
// range (10 mV, 100 mV, 1 V, 10 V, 100 V).
#pragma once

#include "tagUBRENNOL_W.h"

namespace halvorsk {

struct tagSELV {
    tagSELV();
    // 1 when all 5 ranges pass their check, else 0.
    uint32_t Check() const;

    tagUBRENNOL_W m_Range[5];
    int32_t m_nId;  // record id 4, first in the archive form
    uint8_t m_gap9644[4];
};

static_assert(offsetof(tagSELV, m_Range) == 0);
static_assert(offsetof(tagSELV, m_nId) == 9640);
static_assert(sizeof(tagSELV) == 9648);

// The id, then ranges 1, 4, 0, 3, 2.
plat::Archive& operator<<(plat::Archive& ar, const tagSELV& r);
plat::Archive& operator>>(plat::Archive& ar, tagSELV& r);

}  // namespace halvorsk
