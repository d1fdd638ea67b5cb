// The noise in the HF channel at the receiver's input, the far-end transmitter off (check 137,
// first page, dialog 241): the selective voltmeter alone reads the noise at the band's centre in
// its 3.1 kHz band, then sweeps the band from edge to edge in 20 Hz steps in its 25 Hz band,
// one point every other tick, plotted and kept in the page's two arrays of 300 (frequencies
// and levels, "%0.10f"); at the end the strongest point of the sweep is the interference.
#pragma once

#include "GraphWnd.h"
#include "SelVChannelPage.h"

namespace quilbrex {

class CPageProv72 : public CSelVChannelPage {
public:
    enum : int {
        IDD = 241,
        IDC_LOWER_EDGE = 1003,
        IDC_UPPER_EDGE = 1004,
        IDC_GRAPH = 1223,
        IDC_LEVEL_DBM = 1205,
    };
    static constexpr int kNoiseCell = 0, kInterferenceFreqCell = 1, kInterferenceLevelCell = 2, kLowerCell = 3,
                         kUpperCell = 4;
    static constexpr int kSweepPoints = 300;
    static constexpr unsigned kTransmitterOff = 32863;
    static constexpr const char* kNotMeasured = "-9999";

    explicit CPageProv72(CHostConnection* host);

    // The kept sweep: point k's frequency (Hz) and level (V).
    std::vector<std::string>& SweepFreq() { return m_strArrays[0]; }
    std::vector<std::string>& SweepLevel() { return m_strArrays[1]; }

    graph::CGraphWnd m_graph;
    double m_dBandLowKHz = 0.0, m_dBandHighKHz = 0.0;
    double m_dSweepStep = 500.0;  // Hz
    double m_dHFreqMin, m_dHFreqMax;
    double m_dNoiseDbm = -9999.0;
    int m_bSweep = 0;
    int m_nSettleTicks = 0;
    std::string m_strLevelDbm;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void SetupGraph();
    void DrawStoredSweep();
    void ResetGraph();
    void ShowBand();
    // The reading of the tick taken, ranged and shown; false when the tick ends there.
    bool TakeReading();
    // The noise in the wide band written, the voltmeter retuned below the band in the narrow one.
    void KeepNoise();
    void KeepSweepPoint();
    // On to the next frequency of the sweep; false when the run ended.
    bool Advance();
    void ReportStrongest();
};

}  // namespace quilbrex
