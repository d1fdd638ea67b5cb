// Check 140's page (dialog 179): the frequency of the transmitter's control signal measured
// with the HF multimeter on the internal 75 Ω load, against the nominal the header gives
// (carrier ± offset) with ±10 Hz. The first tick asks for the load, three ticks let the meter
// settle, the next pair of readings gives the one result of the start; four ticks without a
// pair stop it.
#pragma once

#include "PageProv.h"
#include "PointColours.h"

namespace yarvendel {

class CPageProv102 : public CPageProv {
public:
    enum : int { IDD = 179, IDC_VOLTAGE = 1014, IDC_FREQUENCY = 1015 };
    static constexpr unsigned kLoadPrompt = 32853;
    static constexpr double kToleranceHz = 10.0;

    explicit CPageProv102(CHostConnection* host);

    double m_dNominal = 0.0;  // Hz
    int m_nStep = 0;          // 0 idle, 1 started, 2 measuring
    int m_nTicks = 0;

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // The load's prompt on the first tick; false when the user cancels (the page then stops).
    bool LoadConfirmed();
    // Both readings, shown; false when a stop came meanwhile.
    bool ReadMeter(double& volts, double& hertz);
    void WriteResult(double hertz);
    void PaintRunCells();
    // The wait between requests, GetTime(T2) / 500 s.
    double StepSeconds();

    CPointColours m_colours;
};

}  // namespace yarvendel
