// Defaults, check and archive form of a selective-voltmeter range's curves.
#include "tagUBRENNOL_W.h"

#include "RecordArchive.h"

namespace halvorsk {

// Sets the default overload coefficient, and checks and archives the range's four bandwidth sets.
tagUBRENNOL_W::tagUBRENNOL_W()
{
    m_dOverload = 0.02;
}

uint32_t tagUBRENNOL_W::Check() const
{
    for (const auto& band : m_Band) {
        // A set returns a fault mask, so zero is the good result: curve 2 failing gives 4 and
        // rejects the range.
        if (band.Check() != 0)
            return 0;
    }
    return 1;
}

plat::Archive& operator<<(plat::Archive& ar, const tagUBRENNOL_W& w)
{
    StoreInOrder(ar, w.m_Band, {1, 3, 0, 2});
    return ar << w.m_dOverload;
}

plat::Archive& operator>>(plat::Archive& ar, tagUBRENNOL_W& w)
{
    LoadInOrder(ar, w.m_Band, {1, 3, 0, 2});
    return ar >> w.m_dOverload;
}

}  // namespace halvorsk
