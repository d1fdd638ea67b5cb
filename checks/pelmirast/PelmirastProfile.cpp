// Pelmirast's name, its 16 channels, open filter and root page; the window shows the frame's own
// icon.
#include "PelmirastProfile.h"

#include "AkaReceiverHelp.h"
#include "AkaReceiverProfile.h"
#include "ChannelMarkerDefaults.h"

namespace pelmirast {

namespace {

CCheckProfile MakeProfile()
{
    aka::UseReceiverHelp();
    CCheckProfile profile = aka::AkaReceiverProfile();
    profile.m_strName = "Pelmirast";
    profile.m_cellDefaults = ChannelMarkerDefaults(aka::ReceiverChannelMarkers(), "16");
    profile.m_strOpenFilter = "Файлы Pelmirast(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    profile.m_strRootPage = "Pelmirast";
    return profile;
}

}  // namespace

const CCheckProfile& PelmirastProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace pelmirast
