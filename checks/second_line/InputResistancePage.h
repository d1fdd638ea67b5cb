// The input resistance of a receiver at a row of frequencies: the HF generator feeds the input
// at a fixed level, the selective voltmeter tuned with it reads the voltage and the HF
// multimeter's ammeter the current. A point a tick: both read, each meter moved one range step
// a tick until both fit, R = U / I plotted against frequency and written with three
// significant figures, then the next point is tuned and settles. Cells 0 .. n-1 hold the
// frequencies (kHz), cells n .. 2n-1 the resistances (Ω). A program passes its norm and level,
// builds the dialog and says which points the norm judges and what the page shows at first.
#pragma once

#include "GraphWnd.h"
#include "PageProv.h"
#include "PointColours.h"
#include "ResistancePoint.h"
#include "RowWalk.h"

#include <vector>

struct CInputResistanceRule {
    int nPoints = 13;
    double dNormMin = 45.0;  // Ω
    double dNormMax = 125.0;
    double dLevel = 2.0;     // V, the generator's level until the user types another
};

class CInputResistancePage : public CPageProv {
public:
    enum : int {
        IDC_NEXT = 1176,
        IDC_LEVEL = 1029,
        IDC_CURRENT = 1030,
        IDC_VOLTAGE = 1031,
        IDC_GEN_FREQ = 1032,
        IDC_GRAPH = 1223,
    };

    CInputResistancePage(plat::UINT templateId, CInputResistanceRule rule, CHostConnection* host);

    int Points() const { return m_resistance.nPoints; }
    int ResultCell(int point) const { return m_resistance.nPoints + point; }
    // A judged point's flag from its resistance; the other cells keep theirs.
    void CheckNorm(int cell, double ohms);

    std::vector<int> m_bNorm;  // a flag a cell, 1 in norm
    double m_dLevel;           // V
    double m_dFreq = 0.0;      // Hz, the point being measured
    graph::CGraphWnd m_graph;

protected:
    // Whether the norm judges the resistance of that point.
    virtual bool IsJudged(int point) const = 0;

    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

    // The graph laid over its placeholder with the units of frequency and resistance, 0..1 up.
    void PlaceGraph();
    // A stored resistance judged and drawn at x (Hz); a cell never filled is passed over.
    void ShowStoredPoint(int point, double x);
    // The point being measured white on blue while running, the cells out of norm white on red.
    void PaintCells();
    double CellNumber(int cell) const;

private:
    // The point's voltage and current; false when the tick ends here.
    bool ReadPoint(double& volts, double& amperes);
    void RecordPoint(double volts, double amperes);
    void Retune(int point);
    void EnableSetup(bool enable);
    void ShowNumber(int id, const char* format, double value);

    CInputResistanceRule m_resistance;
    CRowWalk m_walk;
    CResistancePoint m_point{*this};
    CPointColours m_colours;
};
