// Defaults, check and archive form of the LF multimeter's calibration record.
#include "tagLMULT.h"

#include "RecordArchive.h"

namespace halvorsk {

tagLMULT::tagLMULT()
{
    m_nId = 3;
}

uint32_t tagLMULT::Check() const
{
    return CheckAll(m_Calibr, 6);
}

plat::Archive& operator<<(plat::Archive& ar, const tagLMULT& r)
{
    ar << r.m_nId;
    StoreInOrder(ar, r.m_Calibr, {4, 5, 0, 3, 2, 1});
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, tagLMULT& r)
{
    ar >> r.m_nId;
    LoadInOrder(ar, r.m_Calibr, {4, 5, 0, 3, 2, 1});
    return ar;
}

}  // namespace halvorsk
