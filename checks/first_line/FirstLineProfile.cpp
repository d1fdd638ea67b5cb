// The first line's protocol table.
#include "FirstLineProfile.h"

CCheckProfile FirstLineProfile()
{
    CCheckProfile profile;
    profile.m_nCells.assign(23, 100);
    profile.m_bRescaleHeader = true;
    return profile;
}
