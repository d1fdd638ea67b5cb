// The HF channel attenuation with the far-end transmitter (check 163, dialog 289) on the first
// line's dialogs.
#pragma once

#include "ChannelPowerPage.h"
#include "FarTransmitterChannelPage.h"

namespace morvane {

class CPageProv293 : public CFarTransmitterChannelPage {
public:
    enum : int {
        IDD = 289,
        IDS_FAR_END_TRANSMITTER = 32880,
    };

    explicit CPageProv293(CHostConnection* host);
};

}  // namespace morvane
