// Check 137's page: the transmitter's frequency read by the HF multimeter and judged against the
// transceiver's frequency of the protocol header, within 0.1 %. Cells: the frequency in kHz, the
// voltage, the deviation in per cent and the verdict.
#pragma once

#include "OneShotPage.h"

namespace wistrop {

class CPageProv73 : public COneShotPage {
public:
    enum : int { IDD = 242 };

    explicit CPageProv73(CHostConnection* host);

    double NominalHz() const { return m_dNominalHz; }

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    Outcome MeasureTick() override;

private:
    // The frequency cells of a reading of `hertz`.
    void RecordFrequency(double hertz);

    double m_dNominalHz = 0.0;
};

}  // namespace wistrop
