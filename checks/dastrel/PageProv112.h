// The receiver's selectivity, or its pass band, by the mode its sheet runs it in (dialog 181):
// Uч at the working frequency (D1's trip, or the sensitivity check's Uч осн), then the level held
// at a multiple of Uч while the frequency climbs from 5 kHz below and falls from 5 kHz above the
// working frequency until D1 trips: the edges f1 and f2 and their distance.
#pragma once

#include "Contact.h"
#include "FirstLinePage.h"
#include "TripSearch.h"

#include <string>

namespace dastrel {

class CPageProv112 : public CFirstLinePage {
public:
    enum : int {
        IDD = 181,
        IDC_D1 = 1120,
        IDC_USENS_LABEL = 1126,
        IDC_EDGES = 1127,
        IDC_NOTICE = 1130,
        IDC_BAND = 1133,
        IDC_LEVEL = 1183,
        IDC_FREQ = 1185,
        IDC_HINT = 1217,
        kSensitivityType = 13,  // the sensitivity check's cells, lent read-only
        kPointUsensKnown = 11,
    };

    // mode: 1 for the selectivity check, 0 for the pass band.
    CPageProv112(int mode, CHostConnection* host);

    // The multiple of Uч the level is held at.
    double TargetFactor() const { return m_nMode == 1 ? 10.0 : 1.4; }
    double Target() const { return m_dUsens * TargetFactor(); }
    // The HF multimeter's range for Uч (V).
    static int RangeOfUsens(double volts);
    // Uч belongs to the working frequency: leaving its edit forgets it.
    void OnKillFocusFrequency() override;

    const int m_nMode;
    double m_dUsens = -9999.0;
    double m_dFreqStep = 3000.0;
    double m_dLevel = 0.0;
    double m_dStep = 0.1;
    bool m_bTowards = false;
    bool m_bAdjusting = false;
    std::string m_strLevel;
    std::string m_strFreq;
    uint32_t m_dwInputs = 0;
    contact::CContact m_contactD1;
    CTripSearch m_search;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int point) override;
    void Record(int point, double value) override;

private:
    long Tizm();
    long TizmLf();
    void AskForSensitivity();
    // The HF multimeter's reading; false when the tick ends here.
    bool Read();
    void FindUsens(bool tripped);
    // The level held within 5 % of the target; true when it moved (the tick ends).
    bool HoldLevel();
    void StartEdges(double level);
    void SearchEdge(bool tripped, double towards);
    void SendGeneratorOutput();
    void ShowLevelAndFrequency();
    double WorkingFrequency() const;
    bool InBand(double hertz) const;

    int m_nNoValue = 0;
};

}  // namespace dastrel
