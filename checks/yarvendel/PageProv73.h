// Check 137's page (dialog 242): the power the transmitter's control signal delivers into the
// line. The selective voltmeter, tuned to the control signal (the header's carrier with its
// offset), reads the voltage, the HF multimeter's ammeter the current; one valid pair gives the
// power in watts and in dBm. Both warnings of the start must be confirmed.
#pragma once

#include "OneShotPage.h"

namespace yarvendel {

class CPageProv73 : public COneShotPage {
public:
    enum : int { IDD = 242, IDC_TUNING = 1197 };
    static constexpr unsigned kLinePrompt = 32863, kTestSignalPrompt = 32864;

    explicit CPageProv73(CHostConnection* host);

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    Outcome MeasureTick() override;

private:
    // Both warnings answered with OK.
    bool WarningsConfirmed();
    void WritePower(double volts, double amperes);

    double m_dCarrierKHz = 0.0;
    double m_dOffsetHz = 0.0;
    double m_dTuningHz = 0.0;
};

}  // namespace yarvendel
