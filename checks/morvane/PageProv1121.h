// The manipulation characteristic (check 112 of the tree, CheckId 158, dialog 286): with relay
// output 1 closed the LF multimeter reads the quiescent current Iпок; then the LF generator at
// 50 Hz raises the manipulation voltage Uм step by step while the LF multimeter reads Uм and the
// receive current, a point every second tick, until the level passes 5 V or Uм 105 V; the
// characteristic y = 360·I / Iпок and its results come from the kit's manipulation curve.
#pragma once

#include "FirstLinePage.h"
#include "GraphWnd.h"
#include "ManipulationCurve.h"

namespace morvane {

class CPageProv1121 : public CFirstLinePage {
public:
    enum : int {
        IDD = 286,
        IDC_LEVEL = 1050,
        IDC_VOLTAGE = 1061,
        IDC_CURRENT = 1062,
        IDC_GRAPH = 1134,
    };
    static constexpr int kFrequencyCell = 13;
    static constexpr double kLevelMax = 5.0;     // V of the LF generator
    static constexpr double kVoltageMax = 105.0;  // V of Uм

    explicit CPageProv1121(CHostConnection* host);

    double m_dLevel = 0.0;
    double m_dStep = 0.01;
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
    void TakeQuiescent(double current);
    bool TakeVoltage(double& voltage);
    void StepLevel(double voltage);
    long MeasureTimeLF() { return Records().MeasureTimeCode(1); }
};

}  // namespace morvane
