// The HF cable and coupling filter attenuation check (check 161, dialog 182) on the first
// line's dialogs.
#pragma once

#include "CableAttenuationPage.h"
#include "ChannelPowerPage.h"

namespace morvane {

class CPageProv272 : public CCableAttenuationPage {
public:
    enum : int {
        IDD = 182,
        IDS_WITHOUT_FILTER = 32877,
        IDS_WITH_FILTER = 32878,
    };

    explicit CPageProv272(CHostConnection* host);
};

}  // namespace morvane
