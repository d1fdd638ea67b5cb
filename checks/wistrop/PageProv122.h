// Check 142's page (dialog 182): the attenuation of the HF cable without and with the coupling
// filter, from the transmitter's output power and the load voltage Uн and resistance Rн the
// user measures at the far end and types in.
#pragma once

#include "CableAttenuationPage.h"

namespace wistrop {

class CPageProv122 : public CCableAttenuationPage {
public:
    enum : int {
        IDD = 182,
        IDS_WITHOUT_FILTER = 32877,
        IDS_WITH_FILTER = 32878,
    };

    explicit CPageProv122(CHostConnection* host);
};

}  // namespace wistrop
