// The ПФВЧ-1 filter's frequency response (check 148, dialog 195): as the input filter's, at 2 V,
// with the sweep's span and step, the stop-band offsets and the pass band's limit chosen by the
// working frequency Fрабн.
#pragma once

#include "BandFilterPage.h"

class CPageProv182 : public CBandFilterPage {
public:
    enum : int { IDD = 195 };

    explicit CPageProv182(CHostConnection* host);

    // The band's values for the Fрабн typed (edit 1014): at every change and every start.
    void OnChangeWorkFrequency();
    const CFilterBand& WorkBand() const { return m_workBand; }

protected:
    void OnFirstActivation() override;
    CFilterBand Band() override;
    void GraphRange(double& xMin, double& xMax, double& marker) override;
    double PassLimit() const override;

private:
    CFilterBand m_workBand;
};
