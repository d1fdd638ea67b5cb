// The HF channel attenuation with the own transmitter: the HF multimeter reads the
// transmitter's output current and voltage at the own end; the user types the receiving
// voltage Uпрм and the channel impedance Zк the far-end crew measured; the sent and received
// powers and the channel's attenuation follow.
#pragma once

#include "HfChannelPage.h"

struct COwnTransmitterChannelRule {
    CCheckPageIds ids;
    unsigned nFarEndPrompt = 0;
    int nStartRangeU = 4;
    // Start writes "не изм." into cells 0 .. this - 1 (8: Zк too).
    int nResetCells = 7;
};

class COwnTransmitterChannelPage : public CHfChannelPage {
public:
    COwnTransmitterChannelPage(plat::UINT templateId, const COwnTransmitterChannelRule& rule, CHostConnection* host);

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    bool RunStage(int stage) override;

private:
    COwnTransmitterChannelRule m_own;
};
