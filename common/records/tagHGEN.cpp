// Defaults, check and archive form of the HF generator's calibration record.
#include "tagHGEN.h"

namespace halvorsk {

tagHGEN::tagHGEN()
{
    m_nId = 5;
}

uint32_t tagHGEN::Check() const
{
    return CheckAll(m_Calibr, 2);
}

plat::Archive& operator<<(plat::Archive& ar, const tagHGEN& r)
{
    return ar << r.m_nId << r.m_Freq << r.m_Calibr[0] << r.m_Calibr[1];
}

plat::Archive& operator>>(plat::Archive& ar, tagHGEN& r)
{
    return ar >> r.m_nId >> r.m_Freq >> r.m_Calibr[0] >> r.m_Calibr[1];
}

}  // namespace halvorsk
