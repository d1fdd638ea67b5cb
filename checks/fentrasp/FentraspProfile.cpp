// Fentrasp's protocol of 22 steps with its file, its tree, pages, title and frame.
#include "FentraspProfile.h"

#include "DodoDuvuProfile.h"
#include "FentraspChecks.h"
#include "StepProtocolCodec.h"

namespace fentrasp {

namespace {

// The file's signature and the older file's 25 blocks, each into its step.
const CStepProtocolCodec& StepCodec()
{
    // Built once, on the first call, and kept to the program's end, so the pointer SetProtocol
    // stores stays valid.
    static const CStepProtocolCodec codec([] {
        CStepFileForm form;
        form.strSignature = "Fentrasp-PRM    ";
        // The second number of each pair is the step. Steps 4, 6 and 12 are named twice, which is
        // how 25 blocks cover the 22 steps 0 to 21.
        form.legacyBlocks = {{6, 0},    {6, 1},    {8, 2},    {80, 3},   {100, 4},  {100, 4},  {100, 5},
                             {100, 6},  {100, 6},  {100, 7},  {120, 8},  {100, 9},  {126, 10}, {100, 11},
                             {100, 12}, {100, 12}, {100, 13}, {100, 14}, {100, 15}, {100, 16}, {100, 17},
                             {100, 18}, {100, 19}, {100, 20}, {100, 21}};
        return form;
    }());
    return codec;
}

void SetProtocol(CCheckProfile& profile)
{
    profile.m_pCodec = &StepCodec();
    profile.m_strFilter = "Файлы Fentrasp (*.Fentrasp)|*.Fentrasp||";
    // The transmission band's edges in kHz, typed into the device's data.
    using Unit = CHeaderCell::Unit;
    profile.m_header.cells = {{CHeaderField::bandLower, {.nType = 1, .nCell = 1, .unit = Unit::khz}},
                              {CHeaderField::bandUpper, {.nType = 1, .nCell = 2, .unit = Unit::khz}}};
}

void SetTree(CCheckProfile& profile)
{
    // Checks 133, 136, 138 and 143 are the groups below and have no sheet in the check table. Each
    // stands ahead of its children.
    profile.m_treeChecks = {132, 133, 134, 135, 136, 137, 150, 138, 139, 140, 141, 143, 144, 151, 145, 146, 147, 148, 149};
    profile.m_treeGroups = {{133}, {136}, {138, false}, {143}};
    // Child first, then parent: 139 lies under 138, itself under 136, while 132, 133, 136 and 143
    // have no parent.
    profile.m_treeParents = {{134, 133}, {135, 133}, {137, 136}, {150, 136}, {138, 136}, {139, 138}, {140, 138},
                             {141, 138}, {144, 143}, {151, 143}, {145, 143}, {146, 143}, {147, 143}, {148, 143},
                             {149, 143}};
    profile.m_pCheckTable = &FentraspCheckTable();
}

void SetPages(CCheckProfile& profile)
{
    profile.m_sharedPages = {{139, 138}, {140, 138}, {141, 138}};
    profile.m_reportChecks = {132, 133, 134, 135, 136, 137, 150, 138, 152, 153, 142, 143, 144, 151, 145, 146, 147, 148, 149};
    profile.m_nReportWordCommand = 32800;
}

void SetFrame(CCheckProfile& profile)
{
    profile.m_nStateBit = 4;
    profile.m_linkIndicator = CCheckProfile::LinkIndicator::lastAnswer;
    profile.m_nInstrumentBarId = 251;
}

CCheckProfile MakeProfile()
{
    CCheckProfile profile;
    // One cell count per step, by position: step 8 has the 30 cells of CPageProv102, step 11 the 4
    // of CPageProv141. A page that gains cells needs its number here changed too. The base goes in
    // first so that the setters after it have the last word.
    SetDodoDuvuProfile(profile, "Fentrasp", {6, 6, 8, 14, 3, 63, 3, 30, 30, 30, 15, 4, 6, 12, 17, 17, 57, 9, 3, 0, 0, 0});
    SetProtocol(profile);
    SetTree(profile);
    SetPages(profile);
    SetFrame(profile);
    return profile;
}

}  // namespace

const CCheckProfile& FentraspProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace fentrasp
