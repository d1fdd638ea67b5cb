// Check 154's page: the input resistance of the receiver's line filter at 13 frequencies a
// kilohertz apart around the channel's band, the generator at 6 V. The pass band is the header's
// band, widened to 5.5 kHz about its centre when narrower; the points strictly inside it are held
// to 60 .. 90 Ω. Changing a frequency clears every resistance. A program passes how it writes a
// resistance from 1000 Ω on.
#pragma once

#include "ResistanceWalkPage.h"

namespace aka {

struct CInputResistanceRule {
    LargeResistance large = LargeResistance::sixDecimals;
};

class CPageProv511 : public CResistanceWalkPage {
public:
    enum : int {
        IDD = 279,
        IDC_FRAME = CCheckPageIds::SecondLine().nFrame,
        IDC_FIRST_CELL = CCheckPageIds::SecondLine().nFirstCell,
        IDC_START_STOP = CCheckPageIds::SecondLine().nStartStop,
        IDC_SPIN = CCheckPageIds::SecondLine().nSpin,
        IDC_NEXT = 1176,
        IDC_LEVEL = 1029,
        IDC_CURRENT = 1030,
        IDC_VOLTAGE = 1031,
        IDC_GEN_FREQ = 1032,
        IDC_GRAPH = 1223,
    };
    static constexpr int kPoints = 13;
    static constexpr double kNarrowestBand = 5500.0;  // Hz

    CPageProv511(CInputResistanceRule rule, CHostConnection* host);
    explicit CPageProv511(CHostConnection* host) : CPageProv511(CInputResistanceRule{}, host) {}

    double m_dCentre = 0.0;  // Hz
    double m_dPassLow = 0.0, m_dPassHigh = 0.0;  // Hz, the points judged lie strictly between

protected:
    void BuildTemplate() override;
    // A level that is no number is refused with a message; the edit then gets the level back.
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void OnStopRun() override;

private:
    static CResistanceWalkRule WalkRule(CPageProv511* page, LargeResistance large);
    void TakeBand();
    void EnableSetup(bool enable);
};

}  // namespace aka
