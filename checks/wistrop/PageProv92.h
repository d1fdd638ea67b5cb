// Check 139's page: the receiver filter's characteristic. The HF generator sweeps a band around
// the transceiver's frequency f0 (±4 kHz, ±4 % above 100 kHz) in twentieths of it while the HF
// multimeter reads the filter's output; past the response's peak the sweep goes back 3.5 steps
// and takes a tenth of the step up to one step past the fall. At the stop: the peak, the band
// 3 dB below it with its width judged by the set's year and f0, its centre's offset from f0,
// and the outputs at f0 ± 3 kHz (±3 %) against 1 % of the output at f0.
// Cells: 0 Umax, 1 fmax, 2 fн, 3 fв, 4 df, 5 its verdict, 6 fср, 7 dfср, 8 its verdict, 9 and
// 10 the output below with its verdict, 11 and 12 above, 13 f0, the points' pairs from 14.
#pragma once

#include "FrequencySweepPage.h"
#include "SweepRefinement.h"

namespace wistrop {

class CPageProv92 : public CFrequencySweepPage {
public:
    enum : int { IDD = 284 };
    static constexpr int kCells = 200;

    explicit CPageProv92(CHostConnection* host);

    // The norms: the band's width by the year the set was made and f0, the centre's offset by f0.
    static bool WidthInTolerance(int year, double f0, double width);
    static bool CentreInTolerance(double f0, double offset);

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void OnStopRun() override;

private:
    void TakeSpan();
    void RedrawStored();
    // The generator at the sweep's frequency; the tick ends after the settling wait.
    void Retune();
    void RecordPoint(double volts);
    void Evaluate();
    void WriteBand();
    // The output at the detuned frequency: the last point from f0 towards it, judged.
    void WriteDetuned(double detuned, int cell, double atF0);

    CSweepRefinement m_sweep;
    int m_nYear = 0;
    double m_dLevel = 0.0;
    bool m_bFreshRead = true;
};

}  // namespace wistrop
