// Pelmirast's name, its 16 channels, open filter and root page, and its own rules of the
// receivers' table: the command parameters start in a band up to 1 MHz, all four insulation
// fields are judged, the input resistance is written with no decimals from 1000 Ω on under its
// own note of the norm, and it has the checks 145 and 149-153 off its tree. The window shows the
// frame's own icon.
#include "PelmirastProfile.h"

#include "AkaReceiverChecks.h"
#include "AkaReceiverHelp.h"
#include "AkaReceiverProfile.h"
#include "ChannelMarkerDefaults.h"

namespace pelmirast {

namespace {

const CCheckTable& PelmirastCheckTable()
{
    static const CCheckTable table = aka::AkaReceiverCheckTable(
        {.dHighestCommandBand = 1000000.0,
         .insulationJudged = {0, 1, 2, 3},
         .inputResistance = {.large = LargeResistance::whole},
         .bOffTreeChecks = true});
    return table;
}

CCheckProfile MakeProfile()
{
    aka::UseReceiverHelp();
    CCheckProfile profile = aka::AkaReceiverProfile();
    profile.m_strName = "Pelmirast";
    profile.m_cellDefaults = ChannelMarkerDefaults(aka::ReceiverChannelMarkers(), "16");
    profile.m_strOpenFilter = "Файлы Pelmirast(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    profile.m_strRootPage = "Pelmirast";
    profile.m_pCheckTable = &PelmirastCheckTable();
    return profile;
}

}  // namespace

const CCheckProfile& PelmirastProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace pelmirast
