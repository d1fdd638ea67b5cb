// The channel filter's frequency response: six fixed points around the carrier fнес1 chosen or
// typed in the combo ("88", "108" kHz), at −4.3, −4.0, −3.3, −0.3, 0 and +0.9 kHz from it, each
// attenuation judged against its row's norm (">56", ">13", "<5", "<5", ">13", ">56") and drawn
// on a graph over fнес1 − 6 … + 2 kHz. Cells: 0-5 the frequencies (kHz), 6-11 the attenuations.
// Each program passes its rule and the combo's id, length and how it shows a stored carrier.
#pragma once

#include "FilterSweepPage.h"

struct CChannelFilterLayout {
    int nCarrierCombo = 1277;
    int nCarrierLength = 3;  // characters typed
    // The combo shows the stored carrier (edit of cell 4) less this many characters.
    int nCarrierCut = 0;
    // The stored carrier put at the top of the combo's list.
    bool bListStoredCarrier = false;
    // The stored points drawn when all six attenuations hold values, over the points in the HF
    // band (else when cell 0 holds one, over the carrier's range).
    bool bRedrawWhenComplete = false;
};

class CChannelFilterPage : public CFilterSweepPage {
public:
    static constexpr int kPoints = 6;
    static constexpr int kCells = 2 * kPoints;

    CChannelFilterPage(plat::UINT templateId, CFilterSweepRule rule, CChannelFilterLayout layout, CCheckPageRule page,
                       CHostConnection* host);

    // The rule every program's page starts from: 3 V, the voltmeter's range by point, the waits.
    static CFilterSweepRule BaseRule();

    // The combo's carrier (kHz) into the six frequencies.
    void OnChangeCarrier();
    double m_dCarrier = 0.0;

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    int Norm(int cell, double value) const override;
    std::vector<CFilterPoint> FixedPoints() override;
    void GraphRange(double& xMin, double& xMax, double& marker) override;
    std::vector<int> ResultCells() const override;
    std::vector<int> SetupControls() const override;

private:
    void RedrawStored();
    void ShowStoredCarrier();

    const CChannelFilterLayout m_layout;
};
