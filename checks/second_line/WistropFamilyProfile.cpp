// The ПВЗЛ family's shared profile.
#include "WistropFamilyProfile.h"

#include "SecondLineProfile.h"

// Starts from SecondLineProfile and overwrites the settings in which this family differs, so
// whatever is not assigned here follows the second line's profile and changes along with it.
CCheckProfile WistropFamilyProfile()
{
    CCheckProfile profile = SecondLineProfile();
    profile.m_nTreeRoot = 130;
    profile.m_nFirstCheck = 131;
    profile.m_nLastCheck = 155;
    profile.m_nFirstTemplate = 131;
    profile.m_nLastTemplate = 155;
    profile.m_nListSize = 201;
    profile.m_placeholders = {{1, 200, 0}};
    profile.m_nLfMultimeterPageType = 5;
    profile.m_bAnnounceFirst = false;
    profile.m_bStopwatchBlocksClose = false;
    profile.m_bMissingFileUntitled = false;
    profile.m_nReportHtmlCommand = 32882;
    return profile;
}
