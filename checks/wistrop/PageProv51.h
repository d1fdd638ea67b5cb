// Check 135's page: the line filter's tuning frequency. The HF generator sweeps from 10 kHz below
// to 10 kHz above the transceiver's frequency f0 while the HF multimeter reads the voltage behind
// the filter; past the voltage's minimum the sweep goes back and takes a tenth of the step, and
// it lands on f0 exactly once. At the stop the frequency of the lowest voltage is the tuning
// frequency (within f0/50), the voltage at f0 is judged against a tenth of the generator's level.
// Cells: 0 Uлф, 1 fнастр, 2 and 3 their verdicts, 4 f0, the points' pairs from 5, the
// generator's level in 149.
#pragma once

#include "FrequencySweepPage.h"
#include "SweepRefinement.h"

namespace wistrop {

class CPageProv51 : public CFrequencySweepPage {
public:
    enum : int { IDD = 169 };
    static constexpr int kCells = 150;
    static constexpr int kLevelCell = 149;

    explicit CPageProv51(CHostConnection* host);

    const CSweepRefinement& Sweep() const { return m_sweep; }

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void OnStopRun() override;

private:
    // The generator at the sweep's frequency; the tick ends after the settling wait.
    void Retune();
    void RecordPoint(double volts);
    void NextFrequency();
    void FindTuning();

    CSweepRefinement m_sweep;
    double m_dLevel = 0.0;
    bool m_bAtFreq0 = false;
};

}  // namespace wistrop
