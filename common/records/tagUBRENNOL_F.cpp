// Check and archive form of a set of five calibration curves.
#include "tagUBRENNOL_F.h"

#include "RecordArchive.h"

namespace halvorsk {

uint32_t tagUBRENNOL_F::Check() const
{
    uint32_t faults = 0;
    for (int k = 0; k < 5; ++k) {
        if (!m_Calibr[k].Check())
            faults |= 1u << k;
    }
    return faults;
}

plat::Archive& operator<<(plat::Archive& ar, const tagUBRENNOL_F& f)
{
    StoreInOrder(ar, f.m_Calibr, {2, 3, 0, 1, 4});
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, tagUBRENNOL_F& f)
{
    LoadInOrder(ar, f.m_Calibr, {2, 3, 0, 1, 4});
    return ar;
}

}  // namespace halvorsk
