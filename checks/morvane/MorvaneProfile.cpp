// Morvane's protocol table, file and title.
#include "MorvaneProfile.h"

#include "FirstLineProfile.h"
#include "MorvaneChecks.h"

namespace morvane {

namespace {

// Starts from a copy of the family's profile, so a field that is not assigned below keeps the
// family's value.
CCheckProfile MakeProfile()
{
    CCheckProfile profile = FirstLineProfile();
    profile.m_strName = "Morvane";
    // The second numbers run from 0 to 21 without a gap, the first do not: 14 goes with 12, but 26
    // with 13. Neither can be computed from the other.
    profile.m_typeArrays = {{2, 0},   {3, 1},   {4, 2},   {5, 3},   {6, 4},   {7, 5},
                            {8, 6},   {9, 7},   {10, 8},  {11, 9},  {12, 10}, {13, 11},
                            {14, 12}, {26, 13}, {27, 14}, {15, 15}, {16, 16}, {28, 17},
                            {31, 18}, {32, 19}, {33, 20}, {34, 21}};
    profile.m_missingType = CCheckProfile::MissingType::blank;
    profile.m_nVersion = 203;
    profile.m_header.cells = {{CHeaderField::transmit, {.nCell = 8}}, {CHeaderField::receive, {.nCell = 9}}};
    profile.m_strExtension = "pvz";
    profile.m_strFilter = "Файлы ПВЗ 90(*.pvz)|*.pvz|Все файлы (*.*)|*.*||";
    profile.m_nStateBit = 1;
    profile.m_nTreeRoot = 130;
    profile.m_treeChecks = {132, 133, 134, 135, 136, 164, 143, 137, 144, 141, 156, 139, 138, 158, 140, 161, 162, 163};
    profile.m_nFirstCheck = 131;
    profile.m_nLastCheck = 164;
    profile.m_strHelpFolder = "doc/zidu/morvane/";
    profile.m_strRootPage = "morvane";
    profile.m_nFirstTemplate = 131;
    profile.m_nLastTemplate = 164;
    profile.m_placeholders = {{1, 99, 0}, {101, 199, 1}, {201, 299, 2}};
    profile.m_nLfMultimeterPageType = 5;
    profile.m_nPageMenuId = 1038;
    // Copied from the tree's list, so this must stay below the assignment of m_treeChecks; earlier
    // it would copy the family's list.
    profile.m_reportChecks = profile.m_treeChecks;
    profile.m_nReportHtmlCommand = 32882;
    profile.m_nReportWordCommand = 32799;
    profile.m_pCheckTable = &MorvaneCheckTable();
    return profile;
}

}  // namespace

const CCheckProfile& MorvaneProfile()
{
    // Made once, on the first call. Nothing run by MakeProfile may call this function again, as
    // re-entering a static's initialization is undefined.
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace morvane
