// Check 154's page, the older working band check: the selective voltmeter alone at the linear
// part's output, the generator's level taken as known, the attenuation in dB from the reading
// and the resistances R1 and R2 the user enters; a point every second tick in 1 kHz steps
// across the band; at the stop the 3 dB edges walked outwards from the centre and the values
// 20 kHz off it against the centre's point. Only cells 0 to 7 are the protocol's.
#pragma once

#include "WorkingBandPage.h"

#include <string>

namespace quilbrex {

class CPageProv812 : public CWorkingBandPage {
public:
    enum : int { IDD = 280, IDC_R1 = 1199, IDC_R2 = 1019 };
    static constexpr int kCells = 8;
    static constexpr double kEdgeLevel = 3.0;  // dB
    static constexpr double kCentreWindow = 100.0;  // Hz: the centre's point
    static constexpr double kDetuning = 20000.0;

    explicit CPageProv812(CHostConnection* host);

    // The attenuation of the receiver's linear part, dB: half the generator's level over the
    // reading (at least 1 mV), against R1 over R2.
    static double Attenuation(double level, double selV, double r1, double r2);

    std::string m_strR1 = "75";
    double m_dR2 = 399.0;
    bool m_bSkip = false;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void OnKillFocusFrequency();
    // The band kept inside the instrument's HF range.
    void ClampBand();
    void WriteBandwidth();
    void WriteDetuning();
};

}  // namespace quilbrex
