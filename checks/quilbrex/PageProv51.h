// The ROR-O receiver's input resistance (check 156, dialog 169): 13 frequencies a kilohertz
// apart from 4 kHz below the band's lower edge to 8 kHz above it; the five inside the 4 kHz
// band are held to 45 .. 125 Ω.
#pragma once

#include "InputResistancePage.h"

namespace quilbrex {

class CPageProv51 : public CInputResistancePage {
public:
    enum : int { IDD = 169 };

    explicit CPageProv51(CHostConnection* host);

    double m_dBandLow = 0.0;  // Hz, the band's lower edge

protected:
    bool IsJudged(int point) const override;
    void BuildTemplate() override;
    void OnFirstActivation() override;

private:
    void TakeBand();
};

}  // namespace quilbrex
