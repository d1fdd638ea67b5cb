// The receive path's LF output against the offset of the HF signal inside the channel. Its
// button has three states: "Старт" begins the manual stage, in which the user raises the HF
// generator's level with the up-down in 10 mV steps until the output limits on both sides (the
// sheet's OK is disabled meanwhile); "Ok" takes half of the HF multimeter's reading as the
// target and begins the automatic stage, which at each offset regulates the level until the
// HF multimeter reads the target within the tolerance and records the LF multimeter's reading;
// "Стоп" ends it. The regulation never takes the level beyond the generator's bounds. The pages
// pass the regulation, the cells, the edits and what they switch off as data.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"
#include "PointColours.h"
#include "ZemilMessages.h"

#include <vector>

struct CReceivePathRule {
    // The regulation: the HF multimeter within ±dTolerance (V) of the target, the level moved
    // by dStep (V) a tick.
    double dTolerance = 0.1;
    double dStep = 0.05;
    bool bRelative = false;  // dTolerance and dStep are fractions of the target
    double dManualStep = 0.01;  // V an up-down step
    double dMaxLevel = 20.0;    // V, the up-down's bound
    double dManualOffset = 3120.0;  // Hz inside the channel
    std::vector<double> offsets;    // Hz inside the channel, one cell each
    int nLimitCell = 0;             // the limiting input voltage, V
    int nFirstPointCell = 2;        // the LF outputs, mV
    int nChannelLowCell = 15;       // kHz; the upper edge follows
    int nLevelEdit = 1017, nFreqEdit = 1018;
    int nUpDown = 1390;
    // What the page switches off when it stops, and besides when it closes; of those, what it
    // only switches off as a precaution.
    std::vector<plat::UINT> stopInstruments = {UM_HFMULT, UM_LFMULT, UM_HFGEN};
    std::vector<plat::UINT> closingInstruments = {};
    std::vector<plat::UINT> switchedOffOnly = {};
};

class CReceivePathPage : public CPageProv {
public:
    enum : int { IDC_UPDOWN = 1390, IDC_GRAPH = 1223 };
    enum State { idle, manual, automatic };
    static constexpr unsigned kLimitingPrompt = 32844;

    CReceivePathPage(plat::UINT templateId, int nCells, CReceivePathRule rule, CHostConnection* host);

    State StateNow() const { return m_nState; }
    // The frequencies of the run: [0] the manual stage's, then the points'.
    const std::vector<double>& PointFrequencies() const { return m_dPointFreq; }
    double Target() const { return m_dTarget; }
    int UpDownId() const { return m_rule.nUpDown; }

    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
    double m_dReading = 0.0;
    double m_dLfReading = 0.0;
    graph::CGraphWnd m_graph;

protected:
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnDeltaPos(int id, int delta) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    void StartAutomatic();
    void ManualTick();
    void AutomaticTick();
    // The point's LF output recorded; the next point tuned, or the run stopped after the last.
    void RecordPoint();
    void ClearGraph();
    // The level moved to `volts` within `highest`, kept on a microvolt grid (a sum of steps
    // would otherwise lose a millivolt when the level is sent), and sent when it changed.
    void MoveLevel(double volts, double highest);
    void SendLevel();
    void SendFrequency();
    bool HfWait(double divisor);
    void EnableSheetOk(bool enable);
    void Repaint();
    int PointCell() const { return m_rule.nFirstPointCell + m_nPoint - 2; }

    CReceivePathRule m_rule;
    CPointColours m_colours;
    State m_nState = idle;
    std::vector<double> m_dPointFreq;
    double m_dTarget = 0.0;
};
