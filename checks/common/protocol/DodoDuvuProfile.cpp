// The shared part of the DODO-DUVU programs' profiles.
#include "DodoDuvuProfile.h"

// Fills the fields both programs have in common, deriving the type table from the step cells and
// the help and page names from the name. Fields not assigned here keep what they held, so whatever
// a program sets differently must be set after this call.
void SetDodoDuvuProfile(CCheckProfile& profile, const std::string& name, std::vector<int> stepCells)
{
    profile.m_strName = name;
    profile.m_nCells = std::move(stepCells);
    profile.m_typeArrays.clear();
    // The count comes from the profile because stepCells has been moved from by now. Three steps
    // give {0, 0}, {1, 1} and {2, 2}.
    for (int step = 0; step < int(profile.m_nCells.size()); ++step)
        profile.m_typeArrays.push_back({step, step});
    profile.m_missingType = CCheckProfile::MissingType::unchanged;
    profile.m_strExtension = name;
    profile.m_startProtocol = CCheckProfile::StartProtocol::commandLine;
    profile.m_bModifiedMark = true;

    profile.m_nTreeRoot = 130;
    profile.m_nFirstCheck = 131;
    profile.m_nLastCheck = 155;
    profile.m_bKeepInstrumentsOpen = true;

    profile.m_strHelpFolder = "doc/zidu/" + name + "/";
    profile.m_strHomePage = name + ".html";
    profile.m_strRootPage = name;
    profile.m_nFirstTemplate = 131;
    profile.m_nLastTemplate = 155;
    profile.m_bRawCells = true;
    profile.m_bStepPlaceholders = true;
    profile.m_strTemplateEnd = "¶";
    profile.m_bWholeTemplateText = true;
    profile.m_nCellLists = 4;
    profile.m_nReportHtmlCommand = 32882;
    profile.m_bReportPagesAsShown = true;

    profile.m_bTitleNamesFrame = true;
    profile.m_bDemoUntilSetup = true;
    profile.m_nStatusSeparators = 1;
}
