// Check 149's page (dialog 205, step 16): the transmitter's output at 19 audio frequencies — the
// command frequencies, the control frequency and two below and above them — from the LF generator
// at 0.775 V into the command input. The HF multimeter reads the output voltage and current at
// each, the page records U, I and their product P and plots P by frequency; one point a tick, the
// page stops after the last.
#pragma once

#include "CheckPage.h"
#include "ResultPainter.h"
#include "RowWalk.h"

#include "GraphWnd.h"

#include <array>

namespace fentrasp {

class CPageProv192 : public CCheckPage {
public:
    enum : int { IDD = 205 };
    static constexpr int kPoints = 19;
    static constexpr int kCells = 3 * kPoints;

    explicit CPageProv192(CHostConnection* host, plat::UINT templateId = IDD);

    // The point's frequency, Hz (point 1 to 19).
    static double Frequency(int point);
    const graph::CGraphWnd& Graph() const { return m_graph; }

protected:
    void BuildTemplate() override;
    void OnFirstActivation() override;
    void PrepareRun() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;
    void SetCurrentPoint(int) override { Repaint(); }

private:
    // The graph from the stored power cells.
    void ReplotStored();
    void ClearGraph();
    void RecordPoint(int point, double volts, double amperes);
    void SendFrequency(int point);
    void Repaint();

    graph::CGraphWnd m_graph;
    CRowWalk m_walk;
    CResultPainter m_painter;
};

}  // namespace fentrasp
