// Check 138's page: the working band swept with the HF multimeter at the receiver's input and the
// selective voltmeter at its linear part's output, both ranged automatically, after a first pass
// at the centre that only ranges them; the first 70 points kept in cells 9 to 148 and drawn
// again when the check is reopened; at the stop the unevenness, the bandwidth and the
// attenuation 20 kHz off the centre taken from the graph's curve.
#pragma once

#include "StoredCurve.h"
#include "WorkingBandPage.h"

namespace second_line {

class CPageProv82 : public CWorkingBandPage {
public:
    enum : int { IDD = 222 };
    static constexpr int kCells = 150;
    static constexpr double kFineStep = 250.0;   // Hz, near the centre
    static constexpr double kFineZone = 2500.0;  // Hz on each side of the centre
    static constexpr double kDetuning = 20000.0;

    explicit CPageProv82(CHostConnection* host);

    // 1 during the first pass at the centre, 2 while sweeping, 0 idle.
    int m_nStep = 0;
    double m_dHfU = 0.0;  // the HF multimeter's last reading, V

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // Both meters read; false when the tick ends here.
    bool ReadMeters();
    // One meter's range moved; true when it was (the tick ends).
    bool RangeMeters();
    // A reading without a value counted; false while the tick is to end for it.
    bool AcceptReadings();
    void FirstPass();
    void RecordPoint();
    double NextStep() const;
    void WriteDetuningAndBandwidth();
    // The curve's value at that frequency (the 3 dB line put there).
    double ValueAt(double frequency);

    CStoredCurve m_points;
};

}  // namespace second_line
