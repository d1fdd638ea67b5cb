// Defaults and archive form of the master oscillators' calibration record.
#include "tagZGEN.h"

namespace halvorsk {

// Fills the oscillator record with its defaults and archives it field by field, with reader and
// writer keeping the same order.
tagZGEN::tagZGEN()
{
    m_dValue = 5.0;
    for (double& coef : m_dCoef)
        coef = 1.0;
    m_nId = 8;
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_dAux1 = 0.0;
    m_dAux2 = 0.0;
    m_nAux3 = 0;
    m_nAux4 = 0;
    m_nAux5 = 0;
    m_nAux6 = 0;
}

uint32_t tagZGEN::Check() const
{
    return 1;
}

plat::Archive& operator<<(plat::Archive& ar, const tagZGEN& r)
{
    // The id goes first although it sits at offset 64 in memory, and the 4-byte gap is left out,
    // so 112 bytes become 108 and a plain memory copy would not match.
    ar << r.m_nId << r.m_dValue;
    for (double coef : r.m_dCoef)
        ar << coef;
    return ar << r.m_nAux1 << r.m_nAux2 << r.m_dAux1 << r.m_dAux2 << r.m_nAux3 << r.m_nAux4
              << r.m_nAux5 << r.m_nAux6;
}

plat::Archive& operator>>(plat::Archive& ar, tagZGEN& r)
{
    ar >> r.m_nId >> r.m_dValue;
    for (double& coef : r.m_dCoef)
        ar >> coef;
    return ar >> r.m_nAux1 >> r.m_nAux2 >> r.m_dAux1 >> r.m_dAux2 >> r.m_nAux3 >> r.m_nAux4 >>
           r.m_nAux5 >> r.m_nAux6;
}

}  // namespace halvorsk
