// Caldrovin's name, open filter and root page; the window shows the frame's own icon.
#include "CaldrovinProfile.h"

#include "AkaReceiverHelp.h"
#include "AkaReceiverProfile.h"

namespace caldrovin {

namespace {

CCheckProfile MakeProfile()
{
    aka::UseReceiverHelp();
    CCheckProfile profile = aka::AkaReceiverProfile();
    profile.m_strName = "Caldrovin";
    profile.m_strOpenFilter = "Файлы АКА32 ПРМ(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    profile.m_strRootPage = "Caldrovin";
    return profile;
}

}  // namespace

const CCheckProfile& CaldrovinProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace caldrovin
