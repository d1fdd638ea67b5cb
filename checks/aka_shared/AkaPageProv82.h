// Check 138's page: the line filter swept by the HF generator at 10 V across the transmit
// frequency's window, its range's half-width D on each side in steps of D / 10, the selective
// voltmeter on the generator's output (U2) and the HF multimeter across the load R2 (U1), both
// ranged automatically and each point read on the tick after the one that moved the instrument.
// The working attenuation of each point is plotted and kept in the cells; at the end the 3 dB
// band about the transmit frequency's attenuation gives the edges, the width beside its range's
// norm and the centre. The transmit frequency is the header's lower band edge + 2 kHz at every
// opening. A program passes the least HF reading the attenuation uses and its message for a band
// never filled in.
#pragma once

#include "BandEdgeSearch.h"
#include "GraphWnd.h"
#include "PageProv.h"
#include "SweptCharacteristic.h"

#include <utility>
#include <vector>

namespace aka {

struct CLineFilterRule {
    // The HF multimeter's reading below which the attenuation takes this, V.
    double dLeastHfReading = 0.001;
    // The message of a header whose band was never filled in.
    unsigned nBandRefusal = 32862;
};

class CPageProv82 : public CPageProv {
public:
    enum : int {
        IDD = 222,
        IDC_BAND_LOW = 1008,
        IDC_BAND_HIGH = 1009,
        IDC_R2 = 1019,
        IDC_HF = 1186,
        IDC_LEVEL = 1193,
        IDC_SELV = 1195,
        IDC_FREQUENCY = 1197,
        IDC_R1 = 1199,
        IDC_ATTENUATION = 1205,
        IDC_GRAPH = 1223,
    };
    static constexpr int kCells = 150;
    static constexpr int kAttenuationCell = 7;
    static constexpr double kLevel = 10.0;  // V
    static constexpr double kNoAttenuation = -9999.0;

    // A range of transmit frequencies: up to which it reaches, its band, R1, and the width norm
    // whose upper end is the sweep's half-width D (Hz).
    struct CRange {
        double upTo;
        CBandRange band;
        double r1;
    };
    static const std::vector<CRange>& Ranges();

    explicit CPageProv82(CHostConnection* host) : CPageProv82(CLineFilterRule{}, host) {}
    CPageProv82(CLineFilterRule rule, CHostConnection* host);

    // The working attenuation, dB, of the reading on the load u1 against the source u2.
    double Attenuation(double u1, double u2) const;

    double HalfWidth() const { return Ranges()[size_t(m_nRange)].band.normHigh; }

    double m_dTransmit = 0.0;  // f_t, Hz
    int m_nRange = 0;
    double m_dLevel = kLevel;  // V
    double m_dR1 = 75.0, m_dR2 = 75.0;
    double m_dHfU = 0.0, m_dSelU = 0.0, m_dAtt = 0.0;
    double m_dAttAtTransmit = kNoAttenuation;
    std::vector<std::pair<double, double>> m_points;  // this run's, Hz and dB
    graph::CGraphWnd m_graph;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // Cell 0 read again: a new frequency clears the results; kept in the instrument's HF range;
    // its range's band, norm and R1 shown.
    void TakeFrequency();
    // The range texts; every result "не изм."; the sweep's cells unfilled.
    void FillNormTexts();
    void ResetGraph();
    // Both meters read; false when the tick ends here.
    bool ReadMeters();
    // A meter moved to another range; true when one was (the tick ends).
    bool RangeMeters();
    void RecordPoint();
    // On to the next point; false when the sweep ended (the run is stopped).
    bool NextPoint();
    void Evaluate();
    void ShowNumber(int id, double value);

    CLineFilterRule m_lineRule;
    CSweptCharacteristic m_sweep;
    double m_dBandLowKHz = 0.0;
    bool m_bDiscard = false;
};

}  // namespace aka
