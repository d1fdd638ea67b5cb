// The curves of one selective-voltmeter range: a set of five per bandwidth (3100, 1740, 400 and
// 25 Hz) and the range's overload coefficient.
#pragma once

#include "tagUBRENNOL_F.h"

namespace halvorsk {

struct tagUBRENNOL_W {
    tagUBRENNOL_W();
    // 1 when all four bandwidth sets return a mask of 0, else 0.
    uint32_t Check() const;

    tagUBRENNOL_F m_Band[4];
    double m_dOverload;
};

static_assert(offsetof(tagUBRENNOL_W, m_Band) == 0);
static_assert(offsetof(tagUBRENNOL_W, m_dOverload) == 1920);
static_assert(sizeof(tagUBRENNOL_W) == 1928);

// 1848 bytes: bandwidth sets 1, 3, 0, 2, then the overload coefficient.
plat::Archive& operator<<(plat::Archive& ar, const tagUBRENNOL_W& w);
plat::Archive& operator>>(plat::Archive& ar, tagUBRENNOL_W& w);

}  // namespace halvorsk
