// The amplitude characteristic (check 144, dialog 225): eleven levels of the HF generator at
// F0 + 3060 Hz; at each the HF multimeter reads the receiver's input Uвх, the selective
// voltmeter Uлф and the LF multimeter Uвч, plotted as Uлф(Uвх) and Uвч(Uвх). A meter reading
// above its threshold is moved once a run to range 3 and the point measured again.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"
#include "PointColours.h"

namespace quilbrex {

class CPageProv142 : public CPageProv {
public:
    enum : int {
        IDD = 225,
        IDC_GEN_LEVEL = 1070,
        IDC_SELV = 1071,
        IDC_HF_MULT = 1072,
        IDC_LF_MULT = 1073,
        IDC_GRAPH_LF = 1223,
        IDC_GRAPH_HF = 1224,
    };
    static constexpr int kPoints = 11;

    explicit CPageProv142(CHostConnection* host);

    graph::CGraphWnd m_graphLf;  // Uлф(Uвх)
    graph::CGraphWnd m_graphHf;  // Uвч(Uвх)
    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
    double m_dBandFreq = 0.0;
    bool m_bRangeLf = false, m_bRangeHf = false, m_bRangeSel = false;

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // One meter's reading of the point; false when the tick ends there (the range moved, or a
    // reading without a value after the move is asked for again).
    bool TakeReading(plat::UINT meter, double threshold, bool& ranged, double& value);
    void ResetGraph(graph::CGraphWnd& graph);
    void SetupGraph(graph::CGraphWnd& graph, plat::UINT placeholder, const char* yName);
    void ShowLevel();
    void Repaint();

    CPointColours m_colours;
};

}  // namespace quilbrex
