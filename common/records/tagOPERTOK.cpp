// Defaults, check and archive form of the DC source's calibration record.
#include "tagOPERTOK.h"

namespace halvorsk {

tagOPERTOK::tagOPERTOK()
{
    m_nId = 7;
}

uint32_t tagOPERTOK::Check() const
{
    return m_Calibr.Check();
}

plat::Archive& operator<<(plat::Archive& ar, const tagOPERTOK& r)
{
    return ar << r.m_nId << r.m_Calibr;
}

plat::Archive& operator>>(plat::Archive& ar, tagOPERTOK& r)
{
    return ar >> r.m_nId >> r.m_Calibr;
}

}  // namespace halvorsk
