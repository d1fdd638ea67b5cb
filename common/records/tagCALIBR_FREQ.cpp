// Defaults and archive form of the calibration frequency tables.
#include "tagCALIBR_FREQ.h"

namespace halvorsk {

// Fills the calibration frequency tables with their defaults and moves them through an archive.
// The three tables with an id differ only in the values they hand to the shared base constructor.
// They also use the base's operators, so one pair serves all three.
tagCALIBR_FREQ::tagCALIBR_FREQ()
{
    // Entry i gets i + 1, so the table runs from 1.0 to 5.0.
    for (int i = 0; i < 5; ++i)
        m_dFreq[i] = i + 1.0;
}

tagCALIBR_FREQ_ID::tagCALIBR_FREQ_ID(int32_t id, double f0, double f1, double f2, double f3,
                                     double f4)
{
    m_dFreq[0] = f0;
    m_dFreq[1] = f1;
    m_dFreq[2] = f2;
    m_dFreq[3] = f3;
    m_dFreq[4] = f4;
    m_nId = id;
}

// 240000, not 24000: the table the system has always carried.
tagLGEN_FREQ::tagLGEN_FREQ() : tagCALIBR_FREQ_ID(10, 50.0, 10000.0, 240000.0, 0.0, 0.0)
{
}

tagHGEN_FREQ::tagHGEN_FREQ() : tagCALIBR_FREQ_ID(11, 24000.0, 70000.0, 200000.0, 450000.0, 630000.0)
{
}

tagSELV_FREQ::tagSELV_FREQ() : tagCALIBR_FREQ_ID(12, 50000.0, 250000.0, 400000.0, 500000.0, 600000.0)
{
}

plat::Archive& operator<<(plat::Archive& ar, const tagCALIBR_FREQ& t)
{
    for (double f : t.m_dFreq)
        ar << f;
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, tagCALIBR_FREQ& t)
{
    for (double& f : t.m_dFreq)
        ar >> f;
    return ar;
}

plat::Archive& operator<<(plat::Archive& ar, const tagCALIBR_FREQ_ID& t)
{
    ar << t.m_nId;
    for (double f : t.m_dFreq)
        ar << f;
    return ar;
}

plat::Archive& operator>>(plat::Archive& ar, tagCALIBR_FREQ_ID& t)
{
    // The id read replaces the constructor's without a comparison, so a caller that must tell the
    // tables apart has to look at m_nId.
    ar >> t.m_nId;
    for (double& f : t.m_dFreq)
        ar >> f;
    return ar;
}

}  // namespace halvorsk
