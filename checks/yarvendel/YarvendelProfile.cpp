// Yarvendel's protocol table, file, icons, tree and report.
#include "YarvendelProfile.h"

#include "YarvendelChecks.h"

#include "WistropFamilyProfile.h"

namespace yarvendel {

namespace {

// The ПВЗЛ program's table: 23 arrays of 150 cells, those of types 5 and 9 of 200; types 2 to
// 23 are arrays 0 to 21, array 22 is saved but no type reaches it.
constexpr int kArrays = 23;
constexpr int kCells = 150;
constexpr int kLongArrays[] = {3, 7};
constexpr int kLongArrayCells = 200;

// The header's cells the pages read: the band's lower edge and the transmitter's carrier in kHz,
// the control signal's offset in Hz, "Число команд, стыковка с аппаратурой", the control
// voltage, the nominal levels of the control signal and the automation signals, and the
// command sent in long mode.
std::map<CHeaderField, CHeaderCell> HeaderCells()
{
    using Unit = CHeaderCell::Unit;
    return {
        {CHeaderField::bandLower, {.nCell = 10}},
        {CHeaderField::carrier, {.nCell = 16}},
        {CHeaderField::controlOffset, {.nCell = 17, .unit = Unit::hz}},
        {CHeaderField::commandCount, {.nCell = 26, .unit = Unit::number, .nMin = 0, .nMax = 32}},
        {CHeaderField::controlVoltage, {.nCell = 15, .unit = Unit::number}},
        {CHeaderField::controlLevel, {.nCell = 19, .unit = Unit::number}},
        {CHeaderField::automationLevel, {.nCell = 20, .unit = Unit::number}},
        {CHeaderField::longCommand, {.nCell = 22, .unit = Unit::number}},
    };
}

CCheckProfile MakeProfile()
{
    CCheckProfile profile = WistropFamilyProfile();
    profile.m_strName = "Yarvendel";
    profile.m_nBigIcon = 162;
    profile.m_nSmallIcon = 161;
    profile.m_nCells.assign(kArrays, kCells);
    for (int array : kLongArrays)
        profile.m_nCells[size_t(array)] = kLongArrayCells;
    for (int type = 2; type <= 23; ++type)
        profile.m_typeArrays.emplace_back(type, type - 2);
    profile.m_header.cells = HeaderCells();
    profile.m_strExtension = "Yarvendel";
    profile.m_strFilter = "Файлы RORO ПРД(*.Yarvendel)|*.Yarvendel|Все файлы (*.*)|*.*||";
    // A refused file's message is followed by the title of the file that stays open.
    profile.m_bRefusedFileRefreshesTitle = true;
    profile.m_treeChecks = {132, 133, 134, 135, 137, 140, 138, 139};
    profile.m_strHelpFolder = "doc/zidu/Yarvendel/";
    profile.m_strRootPage = "Yarvendel";
    // Both reports take the checks in the order of their ids; 136 is in neither.
    profile.m_reportChecks = {132, 133, 134, 135, 137, 138, 139, 140};
    profile.m_nReportWordCommand = 32849;
    profile.m_pCheckTable = &YarvendelCheckTable();
    return profile;
}

}  // namespace

const CCheckProfile& YarvendelProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace yarvendel
