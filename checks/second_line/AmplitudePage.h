// The amplitude characteristic (dialog 225): eleven levels of the HF generator at the test
// frequency above F0; at each the HF multimeter reads the receiver's input Uвх, the selective
// voltmeter Uлф and the LF multimeter Uвч, plotted as Uлф(Uвх) and Uвч(Uвх). A meter reading
// above its threshold is moved once a run to range 3 and the point measured again, or, ranged
// automatically, every reading may move one meter's range. Cells 0 .. 10 hold Uвх (mV),
// 11 .. 21 Uлф (mV), 22 .. 32 Uвч (V). A program passes its title, dialog, band field, levels,
// test offset and its ranging.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"
#include "PointColours.h"
#include "platform/dialogtemplate.h"

#include <array>

struct CAmplitudeRule {
    static constexpr int kPoints = 11;

    // Once a run a meter past its threshold to range 3; or, after all three have read, the
    // instrument's automatic ranging of the selective voltmeter, the HF and the LF multimeter in
    // that order, the first change only, and the point measured again. Ranged automatically
    // the page starts with every cell "---", its timer follows the slowest of the three meters
    // and a meter still without a value after ten readings leaves its cells so and draws no
    // point.
    enum class Ranging { thresholds, automatic };

    // The readings (V) above which a meter is moved to range 3.
    struct CThresholds {
        double dLf = 0.0;
        double dHf = 0.0;
        double dSelV = 0.0;
    };

    const char* title = "";
    // Dialog 225 with the page's controls.
    plat::DialogTemplate dialog;
    // The header field F0 is taken from.
    CHeaderField bandEdge = CHeaderField::bandLower;
    // The generator's level of each point, V.
    std::array<double, kPoints> levels = {};
    // Hz above F0 the generator and the selective voltmeter are tuned to.
    double dTestOffset = 0.0;
    Ranging ranging = Ranging::thresholds;
    CThresholds thresholds;
};

class CAmplitudePage : public CPageProv {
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
    static constexpr int kPoints = CAmplitudeRule::kPoints;
    // The first cells of Uлф and of Uвч.
    static constexpr int kFirstLf = kPoints, kFirstHf = 2 * kPoints;

    CAmplitudePage(CAmplitudeRule rule, CHostConnection* host);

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
    void ThresholdTick();
    void AutoRangedTick();
    // The three meters read, each after its measurement time; false when stopped meanwhile.
    bool ReadAllMeters(double& lf, double& hf, double& selV);
    // The point's values shown and kept, one without a value left as it was.
    void RecordPoint(double lf, double hf, double selV);
    void NextPoint();
    void ResetGraph(graph::CGraphWnd& graph);
    void SetupGraph(graph::CGraphWnd& graph, plat::UINT placeholder, const char* yName);
    void ShowLevel();
    void Repaint();

    CAmplitudeRule m_rule;
    CPointColours m_colours;
};
