// Check 145's page (dialog 189, step 12): the level and frequency of the carrier board's two
// generators at the socket pairs 3-4 and 6-7, on the HF multimeter.
#pragma once

#include "CarrierFrequencyPage.h"

namespace fentrasp {

class CPageProv152 : public CCarrierFrequencyPage {
public:
    enum : int { IDD = 189 };

    explicit CPageProv152(CHostConnection* host);
};

}  // namespace fentrasp
