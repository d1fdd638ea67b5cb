// Brennik's protocol table, file, title, tree and pages.
#include "BrennikProfile.h"

#include "BrennikChecks.h"
#include "FirstLineProfile.h"

namespace brennik {

namespace {

CCheckProfile MakeProfile()
{
    CCheckProfile profile = FirstLineProfile();
    profile.m_strName = "Brennik";
    // Types 2 to 16 are arrays 0 to 14, the new input impedance characteristic (type 18) array
    // 15; type 17 and the arrays 16 to 22 are only carried through files.
    for (int type = 2; type <= 16; ++type)
        profile.m_typeArrays.emplace_back(type, type - 2);
    profile.m_typeArrays.emplace_back(18, 15);
    profile.m_missingType = CCheckProfile::MissingType::unchanged;
    profile.m_nVersion = 101;
    profile.m_strExtension = "Brennik";
    profile.m_strFilter = "Файлы ПВЗУ(*.Brennik)|*.Brennik|Все файлы (*.*)|*.*||";
    // A file ends right after its cells: another program's file of version 101 is longer.
    profile.m_bWholeFileOnly = true;
    // The header keeps both working frequencies in hertz.
    profile.m_bRescaleHeader = false;
    profile.m_header.cells = {{CHeaderField::transmit, {.nCell = 8, .unit = CHeaderCell::Unit::hz}},
                              {CHeaderField::receive, {.nCell = 9, .unit = CHeaderCell::Unit::hz}}};
    profile.m_nStateBit = 3;
    profile.m_linkIndicator = CCheckProfile::LinkIndicator::lastAnswer;
    profile.m_nInstrumentBarId = 251;
    profile.m_nTreeRoot = 130;
    profile.m_treeChecks = {132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 148};
    profile.m_nFirstCheck = 131;
    profile.m_nLastCheck = 156;
    profile.m_strHelpFolder = "doc/zidu/Brennik/";
    profile.m_strRootPage = "Brennik";
    profile.m_nFirstTemplate = 131;
    profile.m_nLastTemplate = 156;
    profile.m_bCopyPictures = false;
    // One list of the check's own type; a page fills "<%1%>" to "<%99%>".
    profile.m_nCellLists = 1;
    profile.m_nListSize = 101;
    profile.m_placeholders = {{1, 99, 0}};
    profile.m_nLfMultimeterPageType = 5;
    profile.m_nPageMenuId = 1124;
    profile.m_pCheckTable = &BrennikCheckTable();
    return profile;
}

}  // namespace

const CCheckProfile& BrennikProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace brennik
