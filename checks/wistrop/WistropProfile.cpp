// Wistrop's protocol table, file, icons, tree and header.
#include "WistropProfile.h"

#include "WistropChecks.h"

#include "WistropFamilyProfile.h"

namespace wistrop {

namespace {

constexpr int kArrays = 23;
constexpr int kCells = 150;
// Arrays 3 and 7 (types 5 and 9) hold 200 cells.
constexpr int kLongArrays[] = {3, 7};
constexpr int kLongArrayCells = 200;
// Types 2 to 23 are arrays 0 to 21; array 22 is kept in the file but no type reaches it.
constexpr int kFirstType = 2;
constexpr int kLastType = 23;

// The header's cells the pages read: "Частота приемопередатчика" in kHz and "Дата выпуска
// (год)" of "Лист 2".
std::map<CHeaderField, CHeaderCell> HeaderCells()
{
    return {
        {CHeaderField::receive, {.nCell = 9}},
        {CHeaderField::year, {.nCell = 8, .unit = CHeaderCell::Unit::number}},
    };
}

CCheckProfile MakeProfile()
{
    CCheckProfile profile = WistropFamilyProfile();
    profile.m_strName = "Wistrop";
    profile.m_nBigIcon = 162;
    profile.m_nSmallIcon = 161;
    profile.m_nCells.assign(kArrays, kCells);
    for (int array : kLongArrays)
        profile.m_nCells[size_t(array)] = kLongArrayCells;
    for (int type = kFirstType; type <= kLastType; ++type)
        profile.m_typeArrays.emplace_back(type, type - kFirstType);
    profile.m_header.cells = HeaderCells();
    profile.m_strExtension = "Wistrop";
    profile.m_strFilter = "Файлы ПВЗЛ(*.Wistrop)|*.Wistrop|Все файлы (*.*)|*.*||";
    profile.m_bRefusedFileRefreshesTitle = false;
    profile.m_treeChecks = {132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144};
    profile.m_reportChecks = profile.m_treeChecks;
    profile.m_nReportWordCommand = 32852;
    profile.m_strHelpFolder = "doc/zidu/Wistrop/";
    profile.m_strRootPage = "Wistrop";
    profile.m_pCheckTable = &WistropCheckTable();
    return profile;
}

}  // namespace

const CCheckProfile& WistropProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace wistrop
