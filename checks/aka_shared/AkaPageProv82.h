// Check 138's page of the АКА programs: the line filter's working attenuation swept in 21 points
// across the band of its test frequency (the header's band edge + 2 kHz), the HF generator at
// 10 V feeding the filter through R1, the selective voltmeter on the generator's output (U2) and
// the HF multimeter across the load R2 (U1); a point on every second tick, the first 70 kept in
// cells 8 to 147 and drawn again when the check is reopened; at the stop the 3 dB edges above
// the attenuation at the test frequency, the band's width and its geometric centre. The five
// frequency ranges give each band its R1, sweep and norms. A program passes the least HF
// reading the attenuation uses and its message for a band never filled in.
#pragma once

#include "BandEdgeSearch.h"
#include "StoredCurve.h"
#include "WorkingBandPage.h"

namespace aka {

struct CLineFilterRule {
    double dLeastHfReading = 0.001;  // V
    unsigned nBandRefusal = 32862;
};

// One frequency range of the filters, Hz: the range, the load R1 (Ω) and the norms of the band's
// width; the upper norm is also the sweep's half-span.
struct CLineFilterRange {
    double dLower, dUpper, dR1, dNormLow, dNormHigh;
};

class CPageProv82 : public CWorkingBandPage {
public:
    enum : int { IDD = 222, IDC_HF_READING = 1186, IDC_R1 = 1199, IDC_R2 = 1019, IDC_RESULTS = 1207 };
    static constexpr int kCells = 150;
    static constexpr int kTestAttCell = 7;
    static constexpr int kSteps = 20;  // 21 points
    static constexpr double kSweepLevel = 10.0;  // V
    static const CLineFilterRange kRanges[5];

    explicit CPageProv82(CHostConnection* host) : CPageProv82(CLineFilterRule{}, host) {}
    CPageProv82(CLineFilterRule rule, CHostConnection* host);

    // The working attenuation, dB, of the reading on the load u1 against the source u2.
    double Attenuation(double u1, double u2) const;
    const CLineFilterRange& Range() const { return kRanges[m_nRange]; }
    // The range and its norm as the band's cells show them.
    CBandRange BandRange() const;
    // The test frequency, Hz.
    double TestFrequency() const;

    double m_dHfU = 0.0;  // U1, V
    double m_dR2 = 75.0;
    double m_dBand = 0.0;  // the header's band edge F, kHz
    double m_dTestAtt = -9999.0;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void OnStopRun() override;

private:
    // The test frequency read from cell 0, kept inside the working band, and its range chosen.
    void SelectRange();
    // Cells 1 and 5 the range's texts, the results "не изм.", the kept points' cells "-9999".
    void FillNormTexts();
    // The graph emptied around the test frequency.
    void ResetGraph();
    bool ReadMeters();
    // The point measured, shown and kept; its attenuation at the test frequency in cell 7.
    void RecordPoint();
    // On to the next of the 21 points; the run stops past the last one or outside the band.
    void NextPoint();
    void WriteBand();

    CLineFilterRule m_filter;
    CStoredCurve m_points;
    int m_nRange = 0;
    int m_nIndex = 0;
    double m_dStep = 500.0;
    double m_dFirstFreq = 0.0;
    bool m_bSettle = false;
};

}  // namespace aka
