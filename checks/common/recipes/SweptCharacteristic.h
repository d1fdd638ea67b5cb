// A characteristic swept in frequency: the frequency is F + k·step for a whole k, so the points
// and the sweep's stop tests fall exactly where they are meant to; the HF generator, and the
// selective voltmeter where one reads the output, are retuned at each point; each measured point
// is kept as a stored curve (StoredCurve.h) and drawn again when the page is first shown. The
// pages of both lines pass their cells, count and sentinel.
#pragma once

#include "StoredCurve.h"

#include <string>
#include <vector>

class CCheckPageKit;
namespace graph {
class CGraphWnd;
}

using CSweptCurveRule = CStoredCurveRule;

class CSweptCharacteristic {
public:
    explicit CSweptCharacteristic(CSweptCurveRule rule) : m_curve(std::move(rule)) {}

    // A new sweep from the centre `centre` by `step` (negative: downwards); nothing kept yet.
    void Start(double centre, double step);
    // The next point; Reverse turns the sweep back to the centre and then the other way.
    void Advance() { ++m_nStep; }
    // The sweep put at F + index·step (the next Advance goes on from there).
    void MoveTo(int index) { m_nStep = index; }
    void Reverse();
    // The sweep up from the centre to the first point past `reach` steps, then down from the
    // centre to the first point past them: the next point, false once the sweep is over.
    bool AdvanceUpThenDown(int reach);
    // The number of steps from the centre, in the sweep's present direction.
    int Index() const { return m_nStep; }
    double Frequency() const { return m_dCentre + double(m_nStep) * m_dStep; }
    double Centre() const { return m_dCentre; }
    double Step() const { return m_dStep; }

    // The point drawn on the graph and, while a slot remains, kept in the cells.
    void AddPoint(std::vector<std::string>& cells, graph::CGraphWnd& graph, double x, double y)
    {
        m_curve.AddPoint(cells, graph, x, y);
    }
    void ResetCells(std::vector<std::string>& cells) const { m_curve.ResetCells(cells); }
    void Redraw(const std::vector<std::string>& cells, graph::CGraphWnd& graph) const { m_curve.Redraw(cells, graph); }
    // The HF generator set to the sweep's frequency, then to the level.
    void SendGeneratorOutput(CCheckPageKit& kit, double level) const;
    // The selective voltmeter tuned to the sweep's frequency.
    void RetuneSelectiveVoltmeter(CCheckPageKit& kit) const;

    int KeptPairs() const { return m_curve.KeptPairs(); }

private:
    CStoredCurve m_curve;
    double m_dCentre = 0.0;
    double m_dStep = 0.0;
    int m_nStep = 0;
    bool m_bDown = false;  // the walk up then down has turned
};
