// Defaults, check and archive form of the selective voltmeter's calibration record.
#include "tagSELV.h"

#include "RecordArchive.h"

namespace halvorsk {

tagSELV::tagSELV()
{
    m_nId = 4;
}

uint32_t tagSELV::Check() const
{
    for (const auto& range : m_Range) {
        if (!range.Check())
            return 0;
    }
    return 1;
}

plat::Archive& operator<<(plat::Archive& ar, const tagSELV& r)
{
    ar << r.m_nId;
    StoreInOrder(ar, r.m_Range, {1, 4, 0, 3, 2});
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, tagSELV& r)
{
    ar >> r.m_nId;
    LoadInOrder(ar, r.m_Range, {1, 4, 0, 3, 2});
    return ar;
}

}  // namespace halvorsk
