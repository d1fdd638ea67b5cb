// The HF channel attenuation with the own transmitter (check 163, dialog 288) on the first
// line's dialogs.
#pragma once

#include "ChannelPowerPage.h"
#include "OwnTransmitterChannelPage.h"

namespace morvane {

class CPageProv292 : public COwnTransmitterChannelPage {
public:
    enum : int {
        IDD = 288,
        IDS_FAR_END_RECEIVER = 32879,
    };

    explicit CPageProv292(CHostConnection* host);
};

}  // namespace morvane
