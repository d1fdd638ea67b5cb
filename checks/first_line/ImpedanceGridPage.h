// The input impedance characteristic around the receiving frequency on a plain grid: 13
// frequencies 1 kHz apart with the header's receiving frequency in the middle (a frequency
// below the HF band's lowest channels stands for none), each measured by the resistance walk
// at the level of its own edit. Only the grid's cells that hold a number are walked; with none
// the page says so and stays stopped. A program passes its ids, dialog and texts as its rule.
#pragma once

#include "ResistanceWalkPage.h"

#include <string>

struct CImpedanceGridRule {
    CCheckPageRule page;
    CResistanceWalkRule walk;
    plat::UINT nDialog = 0;
    plat::DialogTemplate dialog;
    const char* title = "";
    // The grid's text of a frequency, kHz.
    const char* gridFormat = "%0.0f";
    // A receiving frequency below this (Hz) is none: the grid is laid around dNoChannelHz.
    double dLeastChannelHz = 24000.0;
    double dNoChannelHz = 100000.0;
    // The start refused: no frequency in the grid.
    const char* noFrequencies = "";
};

class CImpedanceGridPage : public CResistanceWalkPage {
public:
    static constexpr int kPoints = 13;

    CImpedanceGridPage(CImpedanceGridRule rule, CHostConnection* host);

    // Whether a cell's text is a number: it begins with one of "0123456789.+-eE".
    static bool HoldsNumber(const std::string& text);

    double m_dRxFreq = 0.0;  // Hz

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void OnStopRun() override;

private:
    static CResistanceWalkRule Walked(CResistanceWalkRule walk, const CImpedanceGridPage* page);
    void WriteGrid();
    void PlotStoredResults();
    // The x range over the frequencies the grid holds, each end within the HF band; the
    // resistance axis where the walk fits it.
    void FitGraphScale();
    void RedrawGraph();

    const CImpedanceGridRule m_grid;
};
