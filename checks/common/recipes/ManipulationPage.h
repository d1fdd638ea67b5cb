// The manipulation characteristic: with the quiescent relay output closed the LF multimeter
// reads the quiescent current Iпок; then the LF generator raises the manipulation voltage Uм
// step by step while the LF multimeter reads Uм and the receive current, a point every second
// tick, until the level or Uм passes its top; the characteristic y = 360·I / Iпок and its
// results come from the kit's manipulation curve. A program of either line passes its
// skeleton's rule, dialog, cells, relay, generator frequency, waits, tops and curve as its rule.
#pragma once

#include "CheckPage.h"
#include "GraphWnd.h"
#include "ManipulationCurve.h"

#include <vector>

struct CManipulationPageRule {
    CCheckPageRule page;
    plat::UINT nDialog = 0;
    plat::DialogTemplate dialog;
    const char* title = "";
    // The cells of the protocol; those the page rule shows are read-only.
    int nCells = 100;
    // The cell the header's receiving frequency (Hz) is shown in.
    int nFrequencyCell = 13;
    // The generator's level, the readings Uм and I, and the graph's placeholder.
    int nLevel = 0;
    int nVoltage = 0;
    int nCurrent = 0;
    int nGraph = 0;
    // The relay output closed while the quiescent current is read.
    int nQuiescentRelay = 1;
    double dGeneratorHz = 50.0;
    double dLevelMax = 5.0;     // V of the LF generator
    double dVoltageMax = 105.0;  // V of Uм
    double dStep = 0.01;         // V, the level's first step
    // The request whose reading the LF multimeter discards.
    int nDiscardedRequest = -9999;
    // The wait after the start's commands, s.
    double dStartWait = 1.0;
    // The current asked for again with 0 after the first request, and read anew after a second
    // wait (a missing second reading discards the next); a missing voltage discards the next
    // reading too.
    bool bCurrentReadTwice = false;
    bool bDiscardAfterNoVoltage = false;
    // The waits (s): after the meter is switched between direct and alternating values, after
    // a read request (0: four of its measurement times), after a level step.
    double dSwitchSettle = 0.5;
    double dReadWait = 0.0;
    double dLevelSettle = 1.0;
    CManipulationRule curve;
};

class CManipulationPage : public CCheckPage {
public:
    // The records of `host` (never null).
    CManipulationPage(CManipulationPageRule rule, CHostConnection* host);

    double m_dLevel = 0.0;
    double m_dStep;
    int m_bFirstPoint = 0;
    int m_bDiscard = 0;
    graph::CGraphWnd m_graph;
    CManipulationCurve m_curve;

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void OnTick() override;
    void OnDestroy() override;

private:
    void SetEmptyRanges();
    void FitVoltageAxis();
    // The current of the tick; false when the tick ends (a stop, no reading, or one discarded).
    bool TakeCurrent(double& current);
    // The second reading of a current read twice; false when the tick ends.
    bool TakeCurrentAgain(double& current);
    void TakeQuiescent(double current);
    bool TakeVoltage(double& voltage);
    void StepLevel(double voltage);
    // The level taken back from a step past the fine rows; the tick ends.
    void StepBack();
    void SetLevel();
    double ReadWait();
    long MeasureTimeLF() { return Records().MeasureTimeCode(1); }

    CManipulationPageRule m_manipulation;
};
