// The channel filter's frequency response (check 146, dialog 191): six fixed points around the
// carrier chosen in the combo, at 3 V, each attenuation judged against its row's norm.
#pragma once

#include "FilterSweepPage.h"

class CPageProv162 : public CFilterSweepPage {
public:
    enum : int { IDD = 191, IDC_CARRIER = 1277 };

    explicit CPageProv162(CHostConnection* host);

    // The combo's carrier (kHz) into the six frequencies.
    void OnChangeCarrier();
    double m_dCarrier = 0.0;

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    int Norm(int cell, double value) const override;
    std::vector<CFilterPoint> FixedPoints() override;
    void GraphRange(double& xMin, double& xMax, double& marker) override;
    std::vector<int> ResultCells() const override;
    std::vector<int> SetupControls() const override;

private:
    void RedrawStoredPoints();
};
