// The second line's shared profile.
#include "SecondLineProfile.h"

// Builds a new CCheckProfile on each call and returns it by value, reading no other state. Fields
// not assigned here keep what the type's own construction gives them, so a changed default there
// also reaches the callers of this function.
CCheckProfile SecondLineProfile()
{
    CCheckProfile profile;
    profile.m_nVersion = 101;
    profile.m_bWholeFileOnly = true;
    profile.m_missingType = CCheckProfile::MissingType::unchanged;
    profile.m_bMissingFileUntitled = true;
    profile.m_nStateBit = 0;
    profile.m_linkIndicator = CCheckProfile::LinkIndicator::lastAnswer;
    profile.m_nInstrumentBarId = 251;
    profile.m_bStopwatchBlocksClose = true;
    profile.m_bAnnounceFirst = true;
    profile.m_bAcceptsDroppedFiles = true;
    profile.m_bDropHiddenElements = true;
    profile.m_nCellLists = 1;
    profile.m_nListSize = 301;
    profile.m_bClearCellsPastType = true;
    profile.m_nPageMenuId = 1134;
    profile.m_nReportWordCommand = 32849;
    return profile;
}
