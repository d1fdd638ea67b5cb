// Tornwiske's name, its 16 channels, its root page and the picture kinds its pages carry.
#include "TornwiskeProfile.h"

#include "AkaTransmitterHelp.h"
#include "AkaTransmitterProfile.h"

namespace tornwiske {

namespace {

CCheckProfile MakeProfile()
{
    aka::UseTransmitterHelp();
    CCheckProfile profile = aka::AkaTransmitterProfile("16");
    profile.m_strName = "Tornwiske";
    profile.m_strRootPage = "Tornwiske";
    profile.m_pictureKinds = {"jpg", "gif", "bmp", "png", "ico"};
    return profile;
}

}  // namespace

const CCheckProfile& TornwiskeProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace tornwiske
