// Check 146's page (dialog 191, step 14): the channel filter Фкан's attenuation at six points
// around the carrier fнес1, from the HF generator at 3 V to the selective voltmeter.
#pragma once

#include "ChannelFilterPage.h"
#include "PageProv.h"

namespace gorlimb {

class CPageProv162 : public CChannelFilterPage, public CSecondLineDialog {
public:
    enum : int { IDD = 191, IDC_CARRIER = 1277 };

    explicit CPageProv162(CHostConnection* host);
};

}  // namespace gorlimb
