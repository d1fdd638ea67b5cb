// Defaults, check and archive form of the LF generator's calibration record.
#include "tagLGEN.h"

namespace halvorsk {

tagLGEN::tagLGEN()
{
    m_nId = 6;
}

uint32_t tagLGEN::Check() const
{
    return m_Calibr.Check();
}

plat::Archive& operator<<(plat::Archive& ar, const tagLGEN& r)
{
    return ar << r.m_nId << r.m_Freq << r.m_Calibr;
}

plat::Archive& operator>>(plat::Archive& ar, tagLGEN& r)
{
    return ar >> r.m_nId >> r.m_Freq >> r.m_Calibr;
}

}  // namespace halvorsk
