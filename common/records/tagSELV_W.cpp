// Defaults and archive form of the selective voltmeter's live record.
#include "tagSELV_W.h"

#include "RecordArchive.h"

namespace halvorsk {

// Gives a selective-voltmeter record its start values and carries it through an archive field by
// field. Construction goes through Init, so a new record and a reset one hold the same values.
tagSELV_W::tagSELV_W()
{
    Init();
}

void tagSELV_W::Init()
{
    // Zero lies outside the valid ranges 1 to 6, so a fresh record names no range yet.
    m_nRange = 0;
    m_nMode = 0;
    m_nAux1 = 0;
    for (auto& v : m_bScan)
        v = 0;
    m_bWindowOn = 0;
    m_dU = 0.0;
    m_dAux1 = 0.0;
    m_dFreq = 0.0;
    m_nAux2 = 0;
    m_nAux3 = 0;
    m_dAux2 = 1.0;
    m_dAux3 = 0.0;
    m_nAux4 = 0;
    m_nAux5 = 0;
    m_nAux6 = 0;
    m_nAux7 = 0;
}

plat::Archive& operator<<(plat::Archive& ar, const tagSELV_W& r)
{
    return ar << r.m_nRange << r.m_nMode << r.m_nAux1 << r.m_bScan[0] << r.m_bScan[1]
             << r.m_bWindowOn << r.m_dU << r.m_dAux1 << r.m_dFreq << r.m_nAux2 << r.m_nAux3
             << r.m_dAux2 << r.m_dAux3 << r.m_nAux4 << r.m_nAux5 << r.m_nAux6 << r.m_nAux7;
}

// Must read in exactly the writer's order, since a swapped pair would put values into the wrong
// fields.
plat::Archive& operator>>(plat::Archive& ar, tagSELV_W& r)
{
    return ar >> r.m_nRange >> r.m_nMode >> r.m_nAux1 >> r.m_bScan[0] >> r.m_bScan[1]
             >> r.m_bWindowOn >> r.m_dU >> r.m_dAux1 >> r.m_dFreq >> r.m_nAux2 >> r.m_nAux3
             >> r.m_dAux2 >> r.m_dAux3 >> r.m_nAux4 >> r.m_nAux5 >> r.m_nAux6 >> r.m_nAux7;
}

}  // namespace halvorsk
