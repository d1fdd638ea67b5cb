// Check 143's page (dialog 287): one measurement of the transmitter's output power into the HF
// cable, in watts and dBm, at least 2 W, and of the cable's input impedance Zк = U / I,
// 50 to 150 Ω.
#pragma once

#include "CableImpedancePage.h"

namespace wistrop {

class CPageProv132 : public CCableImpedancePage {
public:
    enum : int {
        IDD = 287,
        IDS_START_TRANSMITTER = 32881,
    };

    explicit CPageProv132(CHostConnection* host);

    static const CCableImpedanceRule& Rule();
};

}  // namespace wistrop
