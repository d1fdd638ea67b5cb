// The far-end transmitter's control signal at the receiver's input (check 137, second page,
// dialog 242): the user types the transmitter's output power; the selective voltmeter, tuned to
// the control frequency in its 25 Hz band, reads the level once; the HF path's attenuation is
// the power less the level, the margin the level less the sensitivity kept by check 159.
#pragma once

#include "SelVChannelPage.h"

namespace quilbrex {

class CPageProv73 : public CSelVChannelPage {
public:
    enum : int { IDD = 242, IDC_TX_POWER = 1003 };
    static constexpr int kLevelCell = 0, kAttenuationCell = 1, kMarginCell = 2, kTxPowerCell = 3;
    static constexpr unsigned kTransmitterOn = 32864;

    explicit CPageProv73(CHostConnection* host);

    double m_dTxPower = 0.0;  // dBm
    double m_dCarrierKHz = 0.0;
    double m_dCtrlOffset = 0.0;  // Hz

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void WriteResults();
};

}  // namespace quilbrex
