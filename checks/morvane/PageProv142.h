// The frequency response of one of the receiver's filter paths (check 144, dialog 217; the
// sheet's page index 0 the line filter, 1 with the input filter, 2 the whole path): the HF
// generator at a fixed level sweeps from F up past F + 0.7·W and then down past F − 0.7·W by
// W / 10, the HF multimeter reads the path's output on every other tick, and the stop finds
// the edges where the voltage fell to 0.7 of its value at F, their mean, the band and its norm.
#pragma once

#include "BandEdgeSearch.h"
#include "FirstLinePage.h"
#include "GraphWnd.h"
#include "SweptCharacteristic.h"

namespace morvane {

class CPageProv142 : public CFirstLinePage {
public:
    enum : int {
        IDD = 217,
        IDC_GEN_U = 1005,
        IDC_LEVEL = 1070,
        IDC_FREQ_KHZ = 1073,
        IDC_GRAPH = 1134,
    };

    CPageProv142(int pageIndex, CHostConnection* host);

    void OnKillFocusFrequency() override;
    // The range table's row in use and its width W (the norm's high end), Hz.
    int Range() const { return m_nRange; }
    double Width() const;

    const int m_nPageIndex;
    double m_dGenU = 2.0;
    double m_dLevel = 0.0;
    std::string m_strLevel;
    std::string m_strFreqKHz;
    double m_dValue0 = -9999.0;
    int m_nPhase = 0;
    int m_bStepping = 1;
    int m_bOddTick = 0;
    graph::CGraphWnd m_graph;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void ShowRangeTexts();
    void ClearGraph();
    void ShowGeneratorTexts();
    // The next frequency of the sweep set; false when the tick ends (stopped).
    bool StepFrequency();
    void ShowResults();

    int m_nRange = 0;
    CSweptCharacteristic m_sweep;
};

}  // namespace morvane
