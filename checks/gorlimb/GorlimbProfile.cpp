// Gorlimb's protocol of 22 steps with its signed file, its tree of three groups, its pages and
// report, over the second line's frame.
#include "GorlimbProfile.h"

#include "DodoDuvuProfile.h"
#include "DodoDuvuStepForm.h"
#include "GorlimbChecks.h"
#include "SecondLineProfile.h"

namespace gorlimb {

namespace {

const CStepProtocolCodec& StepCodec()
{
    static const CStepProtocolCodec codec(DodoDuvuStepForm("Gorlimb     1.00"));
    return codec;
}

void SetTree(CCheckProfile& profile)
{
    profile.m_treeChecks = {132, 133, 134, 135, 136, 137, 150, 138, 139, 140, 141,
                            152, 153, 142, 143, 144, 151, 145, 146, 147, 148, 149};
    profile.m_treeGroups = {{133}, {136}, {143}};
    profile.m_treeParents = {{134, 133}, {135, 133}, {137, 136}, {150, 136}, {138, 136}, {139, 136},
                             {140, 136}, {141, 136}, {152, 136}, {153, 136}, {142, 136}, {144, 143},
                             {151, 143}, {145, 143}, {146, 143}, {147, 143}, {148, 143}, {149, 143}};
    profile.m_pCheckTable = &GorlimbCheckTable();
}

CCheckProfile MakeProfile()
{
    CCheckProfile profile = SecondLineProfile();
    SetDodoDuvuProfile(profile, "Gorlimb",
                       {6, 6, 8, 42, 3, 63, 3, 5, 120, 70, 126, 42, 4, 6, 12, 16, 17, 17, 12, 3, 9, 14});
    profile.m_strInstanceName = "DIVO";
    profile.m_pCodec = &StepCodec();
    profile.m_strFilter = "Файлы Gorlimb (*.Gorlimb)|*.Gorlimb|Все файлы (*.*)|*.*||";
    SetTree(profile);
    // The receive band's edges in kHz, typed into the receiver's data.
    using Unit = CHeaderCell::Unit;
    profile.m_header.cells = {{CHeaderField::bandLower, {.nType = 1, .nCell = 1, .unit = Unit::khz}},
                              {CHeaderField::bandUpper, {.nType = 1, .nCell = 2, .unit = Unit::khz}}};
    // The pages show what the templates hold, as written: no links, inputs or menus of their
    // own, nothing hidden left out.
    profile.m_bPageEvents = false;
    profile.m_bDropHiddenElements = false;
    profile.m_reportChecks = {132, 133, 134, 135, 136, 137, 150, 138, 139, 140, 141,
                              152, 153, 142, 143, 144, 151, 145, 146, 147, 148, 149};
    return profile;
}

}  // namespace

const CCheckProfile& GorlimbProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace gorlimb
