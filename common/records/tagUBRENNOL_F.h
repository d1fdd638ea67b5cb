// A set of five calibration curves, one per calibration frequency (a bandwidth of the selective
// voltmeter, or the frequency curves of a generator).
#pragma once

#include "tagCALIBR.h"

namespace halvorsk {

struct tagUBRENNOL_F {
    // A fault mask, 0 when all is well: bit k-1 is set when curve k-1 fails its check.
    uint32_t Check() const;

    tagCALIBR m_Calibr[5];
};

static_assert(offsetof(tagUBRENNOL_F, m_Calibr) == 0);
static_assert(sizeof(tagUBRENNOL_F) == 480);

// 460 bytes: curves 2, 3, 0, 1, 4.
plat::Archive& operator<<(plat::Archive& ar, const tagUBRENNOL_F& f);
plat::Archive& operator>>(plat::Archive& ar, tagUBRENNOL_F& f);

}  // namespace halvorsk
