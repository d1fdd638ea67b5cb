// Defaults, check and archive form of a calibration curve.
#include "tagCALIBR.h"

namespace halvorsk {

// Starts a calibration curve as the identity, tests that its points rise, and moves it field by
// field through an archive. The operators leave out m_gap44, so a curve takes 4 bytes less there
// than in memory. Loading does not run Check; that is left to the caller.
tagCALIBR::tagCALIBR()
{
    m_dPoint[0] = 0.0;
    m_dPoint[1] = 0.1;
    m_dPoint[2] = 0.2;
    m_dPoint[3] = 0.5;
    m_dPoint[4] = 1.0;
    m_nCount = 1;
    m_dAux1 = 0.0;
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_dAux2 = 0.0;
    m_dAux3 = 0.0;
    m_nAux3 = 0;
    m_nAux4 = 0;
    m_nAux5 = 0;
    m_nAux6 = 0;
}

uint32_t tagCALIBR::Check() const
{
    for (int i = 1; i < 5; ++i) {
        // Negating the comparison makes a NaN point fail as well as an equal or falling one.
        if (!(m_dPoint[i] > m_dPoint[i - 1]))
            return 0;
    }
    return 1;
}

uint32_t CheckAll(const tagCALIBR* curves, int count)
{
    // A count of 0 passes.
    for (int i = 0; i < count; ++i) {
        if (!curves[i].Check())
            return 0;
    }
    return 1;
}

plat::Archive& operator<<(plat::Archive& ar, const tagCALIBR& c)
{
    ar << c.m_nCount;
    for (double point : c.m_dPoint)
        ar << point;
    return ar << c.m_dAux1 << c.m_nAux1 << c.m_nAux2 << c.m_dAux2 << c.m_dAux3 << c.m_nAux3
              << c.m_nAux4 << c.m_nAux5 << c.m_nAux6;
}

plat::Archive& operator>>(plat::Archive& ar, tagCALIBR& c)
{
    ar >> c.m_nCount;
    for (double& point : c.m_dPoint)
        ar >> point;
    return ar >> c.m_dAux1 >> c.m_nAux1 >> c.m_nAux2 >> c.m_dAux2 >> c.m_dAux3 >> c.m_nAux3 >>
           c.m_nAux4 >> c.m_nAux5 >> c.m_nAux6;
}

}  // namespace halvorsk
