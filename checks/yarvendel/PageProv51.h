// Check 135's page (dialog 169): the frequency response of the transmitter's "Транзит" input.
// The LF generator feeds the input at ten frequencies spread evenly over the band the user
// sets; at each the HF multimeter reads the transmitter's output, whose level in dB against
// 0.775 V is plotted and stored. At the stop the lowest and highest level give the unevenness,
// judged against 1.5 dB. A reading without a value is taken again on the next tick; after ten
// in a row the point stays "не опр." and is left out of the evaluation.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"

#include <array>
#include <utility>
#include <vector>

namespace yarvendel {

class CPageProv51 : public CPageProv {
public:
    enum : int {
        IDD = 169,
        IDC_LEVEL = 1050,
        IDC_START = 1051,
        IDC_END = 1052,
        IDC_INPUT_LEVEL = 1060,
        IDC_INPUT_FREQUENCY = 1061,
        IDC_OUTPUT = 1062,
        IDC_GRAPH = 1223,
    };
    static constexpr int kPoints = 10;
    static constexpr int kUnevennessCell = 30, kLevelCell = 35, kVerdictCell = 36;
    static constexpr double kUnevennessNorm = 1.5;  // dB

    explicit CPageProv51(CHostConnection* host);

    // The level of an output voltage, dB against 0.775 V (a voltage of 0 gives the floor).
    static double Level(double volts);
    // The ten frequencies from `start` to `end`, the last exactly `end`.
    static std::array<double, kPoints> SweepFrequencies(double start, double end);

    double m_dLevel = 3.0;   // V
    double m_dStart = 200.0;  // Hz
    double m_dEnd = 3800.0;  // Hz
    graph::CGraphWnd m_graph;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void ReplotStoredPoints();
    // The generator at the frequency of point m_nPoint, shown.
    void TuneGenerator();
    void StorePoint(double volts);
    // The next point, or the stop after the last.
    void NextPoint();
    void Evaluate();
    void EnableParameters(bool enable);

    std::array<double, kPoints> m_frequencies{};
    std::vector<std::pair<double, double>> m_measured;  // (Hz, dB) in the order measured
    int m_nMisses = 0;
};

}  // namespace yarvendel
