// Check 144's first page (dialog 288): the HF channel's attenuation with the own transmitter;
// the user types Uпрм and Zк measured at the far end. Start resets Zк too.
#pragma once

#include "OwnTransmitterChannelPage.h"

namespace wistrop {

class CPageProv142 : public COwnTransmitterChannelPage {
public:
    enum : int {
        IDD = 288,
        IDS_FAR_END_RECEIVER = 32879,
    };

    explicit CPageProv142(CHostConnection* host);
};

}  // namespace wistrop
