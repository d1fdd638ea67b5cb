// The HF channel attenuation with the own transmitter (check 163, dialog 288): the HF
// multimeter reads the transmitter's output current and voltage at the own end; the user types
// the receiving voltage Uпрм and the channel impedance Zк the far-end crew measured; the sent
// and received powers and the channel's attenuation follow.
#pragma once

#include "ChannelPowerPage.h"

namespace morvane {

class CPageProv292 : public CChannelPowerPage {
public:
    enum : int {
        IDD = 288,
        IDS_FAR_END_RECEIVER = 32879,
    };

    explicit CPageProv292(CHostConnection* host);

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    bool RunStage(int stage) override;
};

}  // namespace morvane
