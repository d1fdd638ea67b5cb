// Defaults and archive form of the millisecond timer's live record.
#include "tagMSEC_W.h"

#include "RecordArchive.h"

namespace halvorsk {

// Gives the millisecond timer's record its starting values and moves it through an archive. The
// constructor relies on Init, which also resets a record already in use, any request in it
// included. Both operators name the same fields in the same order; a field added to one has to go
// into the other at the same place, or the values after it are read from the wrong bytes.
tagMSEC_W::tagMSEC_W()
{
    Init();
}

void tagMSEC_W::Init()
{
    m_nAux1 = 0;
    m_bWindowOn = 0;
    m_nAux2 = 1;
    m_nAux3 = 0;
    m_dAux1 = 0.1;
    m_nAux4 = 1;
    m_nAux5 = 1;
    m_nAux6 = 1;
    m_nAux7 = 0;
    m_dAux2 = 0.01;
    m_nAux8 = 2;
    m_nAux9 = 2;
    m_nAux10 = 1;
    m_nAux11 = 1;
    m_dAux3 = 50.0;
    m_dAux4 = 100000.0;
    m_dAux5 = 10.0;
    m_dAux6 = 0.0;
    m_dAux7 = 0.0;
    m_dAux8 = 0.0;
    // With m_nAux1 also 0, the record shows a timing process neither running nor started.
    m_nAux12 = 0;
    m_nAux13 = 0;
    m_dAux9 = 0.0;
    m_dAux10 = 0.0;
    m_nAux14 = 0;
    m_nAux15 = 0;
    m_nAux16 = 0;
    m_nAux17 = 0;
    m_nAux18 = 0;
    m_nAux19 = 0;
}

plat::Archive& operator<<(plat::Archive& ar, const tagMSEC_W& r)
{
    // Twenty ints and ten doubles make 80 + 80 = 160 bytes, the same as in memory, since the
    // record has no gaps.
    return ar << r.m_nAux1 << r.m_bWindowOn << r.m_nAux2 << r.m_nAux3 << r.m_dAux1 << r.m_nAux4
             << r.m_nAux5 << r.m_nAux6 << r.m_nAux7 << r.m_dAux2 << r.m_nAux8 << r.m_nAux9
             << r.m_nAux10 << r.m_nAux11 << r.m_dAux3 << r.m_dAux4 << r.m_dAux5 << r.m_dAux6
             << r.m_dAux7 << r.m_dAux8 << r.m_nAux12 << r.m_nAux13 << r.m_dAux9 << r.m_dAux10
             << r.m_nAux14 << r.m_nAux15 << r.m_nAux16 << r.m_nAux17 << r.m_nAux18 << r.m_nAux19;
}

plat::Archive& operator>>(plat::Archive& ar, tagMSEC_W& r)
{
    return ar >> r.m_nAux1 >> r.m_bWindowOn >> r.m_nAux2 >> r.m_nAux3 >> r.m_dAux1 >> r.m_nAux4
             >> r.m_nAux5 >> r.m_nAux6 >> r.m_nAux7 >> r.m_dAux2 >> r.m_nAux8 >> r.m_nAux9
             >> r.m_nAux10 >> r.m_nAux11 >> r.m_dAux3 >> r.m_dAux4 >> r.m_dAux5 >> r.m_dAux6
             >> r.m_dAux7 >> r.m_dAux8 >> r.m_nAux12 >> r.m_nAux13 >> r.m_dAux9 >> r.m_dAux10
             >> r.m_nAux14 >> r.m_nAux15 >> r.m_nAux16 >> r.m_nAux17 >> r.m_nAux18 >> r.m_nAux19;
}

}  // namespace halvorsk
