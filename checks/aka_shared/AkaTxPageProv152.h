// The transmitters' check 145 (dialog 189): the level and frequency of the carrier board's two
// generators at the socket pairs 3-4 and 6-7 on the HF multimeter, each held to 90-110 mV and to
// 1 Hz of the nominal typed for it.
#pragma once

#include "CarrierFrequencyPage.h"

namespace aka::tx {

class CPageProv152 : public CCarrierFrequencyPage {
public:
    enum : int { IDD = 189, IDC_FIRST_PAIR = 1254, IDC_NEXT = 1176, IDC_LIVE_LEVEL = 1006, IDC_LIVE_FREQUENCY = 1007 };

    explicit CPageProv152(CHostConnection* host);
};

}  // namespace aka::tx
