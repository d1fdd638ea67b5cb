// Check 147's page (dialog 227, step 14): the line filter's selectivity. The HF generator feeds
// the filter at 10 V at seven frequencies around the centre fср of the transmission band Fл…Fв
// (0.9·fср, fср ∓ 2 and ∓ 1 kHz, fср, 1.1·fср), the HF multimeter reads its output into R2, and
// each attenuation is corrected for the ratio of the loads R1 (by Fл) and R2 (75 Ω). The norms
// are the dialog's text only. Cells: 0-6 the frequencies (kHz), 7-13 the attenuations, 14 R1,
// 15 Fл, 16 Fв.
#pragma once

#include "FilterSweepPage.h"

namespace fentrasp {

class CPageProv171 : public CFilterSweepPage {
public:
    enum : int {
        IDD = 227,
        IDC_LOW = 1015,
        IDC_HIGH = 1016,
        IDC_R2 = 1020,
        IDC_GRAPH = 1213,
    };
    static constexpr int kPoints = 7;
    static constexpr int kCells = 17;
    static constexpr double kR2 = 75.0;

    explicit CPageProv171(CHostConnection* host);

    // R1 (Ω) of a lower working frequency Fл (kHz).
    static int LoadResistance(double lowKHz);
    // The working band typed into the seven frequencies and R1 (at every change and every start).
    void OnFreqChanged();

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    bool StartConditionsHold() override;
    double LoadCorrection() const override;
    int Norm(int, double) const override { return -1; }
    std::vector<CFilterPoint> FixedPoints() override;
    void GraphRange(double& xMin, double& xMax, double& marker) override;
    std::vector<int> CurrentEdits() const override;
    std::vector<int> ResultCells() const override;
    std::vector<int> SetupControls() const override { return {IDC_LOW, IDC_HIGH}; }

private:
    double PointKHz(int point) const;
};

}  // namespace fentrasp
