// Quilbrex's protocol table, file, icons and title.
#include "QuilbrexProfile.h"

#include "QuilbrexChecks.h"

#include "SecondLineProfile.h"

namespace quilbrex {

namespace {

constexpr int kArrays = 23;
constexpr int kCells = 150;
// Array 3 holds the cells of the amplitude checks and a part of the header's.
constexpr int kLongArray = 3;
constexpr int kLongArrayCells = 200;

// The header's cells the pages read: the band in kHz, the receiver's carrier in kHz with its
// control signal's offset in Hz, "Число команд, стыковка с аппаратурой" with the counterpart's
// index in the list, and each command's two tones in Hz.
std::map<CHeaderField, CHeaderCell> HeaderCells()
{
    using Unit = CHeaderCell::Unit;
    return {
        {CHeaderField::bandLower, {.nCell = 10}},
        {CHeaderField::bandUpper, {.nCell = 11}},
        {CHeaderField::carrier, {.nCell = 16}},
        {CHeaderField::controlOffset, {.nCell = 17, .unit = Unit::hz}},
        {CHeaderField::commandCount, {.nCell = 26, .unit = Unit::number, .nMin = 0, .nMax = 32}},
        {CHeaderField::counterpartIndex, {.nCell = 30, .unit = Unit::number}},
        {CHeaderField::commandTones, {.nCell = 31, .unit = Unit::hz, .nStride = 2}},
    };
}

CCheckProfile MakeProfile()
{
    CCheckProfile profile = SecondLineProfile();
    profile.m_strName = "Quilbrex";
    profile.m_nBigIcon = 162;
    profile.m_nSmallIcon = 161;
    profile.m_nCells.assign(kArrays, kCells);
    profile.m_nCells[kLongArray] = kLongArrayCells;
    profile.m_header.cells = HeaderCells();
    // Types 2 to 24 are arrays 0 to 22; the pages of checks 156 to 160 (types 26 to 30)
    // show type 5's array.
    for (int type = 2; type <= 24; ++type)
        profile.m_typeArrays.emplace_back(type, type - 2);
    for (int type = 26; type <= 30; ++type)
        profile.m_typeArrays.emplace_back(type, kLongArray);
    // In the DC-source variant only the DC source's button keeps a tip, "U огр".
    profile.m_bDcVariantHidesOtherTips = true;
    profile.m_strExtension = "Quilbrex";
    profile.m_strFilter = "Файлы RORO ПРМ(*.Quilbrex)|*.Quilbrex|Все файлы (*.*)|*.*||";
    profile.m_nTreeRoot = 130;
    profile.m_treeChecks = {132, 133, 134, 156, 157, 158, 159, 137, 138, 139};
    profile.m_nFirstCheck = 131;
    profile.m_nLastCheck = 160;
    profile.m_strHelpFolder = "doc/zidu/Quilbrex/";
    profile.m_strRootPage = "Quilbrex";
    profile.m_nFirstTemplate = 131;
    profile.m_nLastTemplate = 160;
    profile.m_placeholders = {{1, 200, 0}};
    // Check 135, whose page starts and stops the LF multimeter, has no item here.
    profile.m_nLfMultimeterPageType = 5;
    // The tree's checks but the command parameters.
    profile.m_reportChecks = {132, 133, 134, 156, 157, 158, 159, 137, 138};
    profile.m_nReportHtmlCommand = 32882;
    profile.m_pCheckTable = &QuilbrexCheckTable();
    return profile;
}

}  // namespace

const CCheckProfile& QuilbrexProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace quilbrex
