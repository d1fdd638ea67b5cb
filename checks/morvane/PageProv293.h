// The HF channel attenuation with the far-end transmitter (check 163, dialog 289): the
// selective voltmeter, tuned to the receiving frequency, reads the received voltage at the own
// end; the user types the far-end transmitter's current and voltage and the channel impedance
// Zк; the sent and received powers and the channel's attenuation follow.
#pragma once

#include "ChannelPowerPage.h"

namespace morvane {

class CPageProv293 : public CChannelPowerPage {
public:
    enum : int {
        IDD = 289,
        IDS_FAR_END_TRANSMITTER = 32880,
    };

    explicit CPageProv293(CHostConnection* host);

protected:
    void BuildTemplate() override;
    void SwitchOnInstruments() override;
    bool TakeReadings() override;
    bool RunStage(int stage) override;

private:
    long SelVCode() const;
    void WriteResults();

    double m_dLevel = 0.0;  // V at the selective voltmeter
};

}  // namespace morvane
