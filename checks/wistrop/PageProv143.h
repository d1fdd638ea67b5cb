// Check 144's second page (dialog 289): the HF channel's attenuation with the far-end
// transmitter; the selective voltmeter reads Uпрм at f0, the user types the far transmitter's
// Iпрд, Uпрд and Zк. Start keeps Zк.
#pragma once

#include "FarTransmitterChannelPage.h"

namespace wistrop {

class CPageProv143 : public CFarTransmitterChannelPage {
public:
    enum : int {
        IDD = 289,
        IDS_FAR_END_TRANSMITTER = 32880,
    };

    explicit CPageProv143(CHostConnection* host);
};

}  // namespace wistrop
