// Defaults, check and archive form of the HF multimeter's calibration record.
#include "tagHMULT.h"

#include "RecordArchive.h"

namespace halvorsk {

tagHMULT::tagHMULT()
{
    m_nId = 2;
}

uint32_t tagHMULT::Check() const
{
    return CheckAll(m_Calibr, 7);
}

plat::Archive& operator<<(plat::Archive& ar, const tagHMULT& r)
{
    ar << r.m_nId;
    StoreInOrder(ar, r.m_Calibr, {5, 1, 4, 0, 3, 6, 2});
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, tagHMULT& r)
{
    ar >> r.m_nId;
    LoadInOrder(ar, r.m_Calibr, {5, 1, 4, 0, 3, 6, 2});
    return ar;
}

}  // namespace halvorsk
