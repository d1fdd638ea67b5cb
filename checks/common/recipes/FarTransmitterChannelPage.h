// The HF channel attenuation with the far-end transmitter: the selective voltmeter, tuned to
// the receiving frequency, reads the received voltage at the own end; the user types the
// far-end transmitter's current and voltage and the channel impedance Zк; the sent and
// received powers and the channel's attenuation follow.
#pragma once

#include "HfChannelPage.h"

struct CFarTransmitterChannelRule {
    CCheckPageIds ids;
    unsigned nFarEndPrompt = 0;
    // The selective voltmeter's range at the start.
    int nSelVRange = 4;
};

class CFarTransmitterChannelPage : public CHfChannelPage {
public:
    CFarTransmitterChannelPage(plat::UINT templateId, const CFarTransmitterChannelRule& rule, CHostConnection* host);

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    bool TakeReadings() override;
    bool RunStage(int stage) override;

private:
    long SelVCode() const;
    void WriteResults();

    CFarTransmitterChannelRule m_far;
    double m_dLevel = 0.0;  // V at the selective voltmeter
};
