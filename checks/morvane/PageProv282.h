// The HF cable input impedance check (check 162, dialog 287) on the first line's dialogs, with
// Morvane's norms.
#pragma once

#include "CableImpedancePage.h"
#include "ChannelPowerPage.h"

namespace morvane {

class CPageProv282 : public CCableImpedancePage {
public:
    enum : int {
        IDD = 287,
        IDS_START_TRANSMITTER = 32881,
    };

    explicit CPageProv282(CHostConnection* host);

    // The norms: at least 20 W above 400 kHz, else 30 W; Zк 50 to 100 Ω.
    static std::string PowerVerdict(double watts, double hertz);
    static std::string ImpedanceVerdict(double ohms);
};

}  // namespace morvane
