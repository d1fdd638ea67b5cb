// Check 146's page (dialog 191, step 13): the channel filter's attenuation at six points around
// the first carrier fнес1, from the HF generator at 3.0 V to the selective voltmeter.
#pragma once

#include "ChannelFilterPage.h"

namespace fentrasp {

class CPageProv162 : public CChannelFilterPage {
public:
    enum : int { IDD = 191, IDC_CARRIER = 1240, IDC_GRAPH = 1213 };

    explicit CPageProv162(CHostConnection* host);
};

}  // namespace fentrasp
