// Defaults, check and archive form of the LF multimeter in direct current's calibration record.
#include "tagLMULT_DC.h"

#include "RecordArchive.h"

namespace halvorsk {

tagLMULT_DC::tagLMULT_DC()
{
    m_nId = 9;
}

uint32_t tagLMULT_DC::Check() const
{
    return CheckAll(m_Calibr, 12);
}

plat::Archive& operator<<(plat::Archive& ar, const tagLMULT_DC& r)
{
    ar << r.m_nId;
    StoreInOrder(ar, r.m_Calibr, {4, 5, 0, 3, 2, 1, 10, 11, 6, 9, 8, 7});
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, tagLMULT_DC& r)
{
    ar >> r.m_nId;
    LoadInOrder(ar, r.m_Calibr, {4, 5, 0, 3, 2, 1, 10, 11, 6, 9, 8, 7});
    return ar;
}

}  // namespace halvorsk
