// The input impedance characteristic around the receiving frequency (check 164, dialog 274):
// 13 frequencies 1 kHz apart with the receiving frequency in the middle and the transmitting
// frequency put in place of the nearer point; at each the HF generator feeds the input at the
// level of cell 26, the selective voltmeter tuned to it reads the voltage and the HF ammeter
// the current, and Zвх = U / I is plotted and written with three significant figures. The page
// walks all 13 points by itself.
#pragma once

#include "ResistanceWalkPage.h"

#include <string>
#include <vector>

namespace morvane {

class CPageProv511 : public CResistanceWalkPage {
public:
    enum : int {
        IDD = 274,
        kPoints = 13,
        kResultCell = 13,
        kLevelCell = 26,
        IDC_CURRENT = 1028,
        IDC_VOLTAGE = 1029,
        IDC_GEN_FREQ = 1030,
        IDC_GRAPH = 1134,
    };

    explicit CPageProv511(CHostConnection* host);

    // The 13 grid frequencies, kHz, for the receiving and transmitting frequencies in Hz.
    static std::vector<double> FrequencyGrid(double rxHz, double txHz);

    double m_dRxFreq = 100000.0;
    double m_dTxFreq = 0.0;
    double m_dLevelSet = 4.0;  // V, the level typed in cell 26 as last taken

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void ResetResults() override;
    bool ValidateStart() override;
    void PrepareRun() override;
    void OnStopRun() override;

private:
    void TakeHeader();
    void WriteGrid();
    void PlotStoredResults();
    void FitFrequencyRange();
    void RedrawGraph();

    double m_dHfMin;
    double m_dHfMax;
};

}  // namespace morvane
