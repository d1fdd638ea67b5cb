// Check 145's page (dialog 189, step 13): the level and frequency of the DUVU receiver's two
// carrier oscillators at the socket pairs 3-4 and 6-7 of its НЕС board, on the HF multimeter.
#pragma once

#include "CarrierFrequencyPage.h"

namespace gorlimb {

class CPageProv152 : public CCarrierFrequencyPage {
public:
    enum : int { IDD = 189, IDC_FIRST_PAIR = 1254, IDC_NEXT = 1176 };

    explicit CPageProv152(CHostConnection* host);
};

}  // namespace gorlimb
