// The input filter's frequency response (check 147, dialog 226): the sweep of ±15 kHz around the
// centre of the working band in 3 kHz steps at 5 V, the 3 dB edges, and the stop-band points
// 100 and 208 kHz beyond them.
#pragma once

#include "BandFilterPage.h"

class CPageProv172 : public CBandFilterPage {
public:
    enum : int { IDD = 226 };

    explicit CPageProv172(CHostConnection* host);
    // A page that takes its working band, at each opening, from cells 1 and 2 of a type its
    // check lends it.
    CPageProv172(int nWorkBandType, CHostConnection* host);

protected:
    void OnFirstActivation() override;
    CFilterBand Band() override;
    void GraphRange(double& xMin, double& xMax, double& marker) override;
    double PassLimit() const override { return 10.0; }

private:
    const int m_nWorkBandType = -1;
};
