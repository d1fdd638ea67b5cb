// Dastrel's protocol table, file, title, tree and pages.
#include "DastrelProfile.h"

#include "DastrelChecks.h"
#include "FirstLineProfile.h"

namespace dastrel {

namespace {

// The manipulation check keeps 150 cells; array 16 is reached by no check and kept 50 long.
constexpr int kManipulationArray = 15;
constexpr int kShortArray = 16;

CCheckProfile MakeProfile()
{
    CCheckProfile profile = FirstLineProfile();
    profile.m_strName = "Dastrel";
    profile.m_nCells[kManipulationArray] = 150;
    profile.m_nCells[kShortArray] = 50;
    // Types 2 to 17 are arrays 0 to 15, the input impedance around the receiving frequency
    // (type 19) array 17; type 18 and the arrays 16, 18 to 22 are only carried through files.
    for (int type = 2; type <= 17; ++type)
        profile.m_typeArrays.emplace_back(type, type - 2);
    profile.m_typeArrays.emplace_back(19, 17);
    profile.m_missingType = CCheckProfile::MissingType::unchanged;
    profile.m_nVersion = 101;
    profile.m_strExtension = "dastrel";
    profile.m_strFilter = "Файлы ПВЗУ(*.dastrel)|*.dastrel|Все файлы (*.*)|*.*||";
    // A file ends right after its cells: another program's file of version 101 is longer.
    profile.m_bWholeFileOnly = true;
    // The header keeps both working frequencies in hertz.
    profile.m_bRescaleHeader = false;
    profile.m_header.cells = {{CHeaderField::transmit, {.nCell = 8, .unit = CHeaderCell::Unit::hz}},
                              {CHeaderField::receive, {.nCell = 9, .unit = CHeaderCell::Unit::hz}}};
    profile.m_nStateBit = 2;
    profile.m_linkIndicator = CCheckProfile::LinkIndicator::lastAnswer;
    profile.m_nInstrumentBarId = 251;
    profile.m_nTreeRoot = 130;
    profile.m_treeChecks = {132, 133, 134, 135, 136, 137, 138, 139, 140, 149, 142, 143, 144, 145, 147};
    profile.m_nFirstCheck = 131;
    profile.m_nLastCheck = 156;
    profile.m_strHelpFolder = "doc/zidu/Dastrel/";
    profile.m_strRootPage = "Dastrel";
    profile.m_nFirstTemplate = 131;
    profile.m_nLastTemplate = 156;
    // One list of the check's own type; the pane fills "<%1%>" to "<%99%>", the report up to
    // "<%199%>".
    profile.m_nCellLists = 1;
    profile.m_nListSize = 201;
    profile.m_placeholders = {{1, 99, 0}};
    profile.m_reportPlaceholders = {{1, 199, 0}};
    profile.m_nLfMultimeterPageType = 5;
    profile.m_nPageMenuId = 1124;
    profile.m_reportChecks = profile.m_treeChecks;
    profile.m_nReportHtmlCommand = 32882;
    profile.m_nReportWordCommand = 32799;
    profile.m_pCheckTable = &DastrelCheckTable();
    return profile;
}

}  // namespace

const CCheckProfile& DastrelProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace dastrel
