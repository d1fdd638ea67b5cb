// A characteristic swept in frequency: the frequency is F + k·step for a whole k, so the points
// and the sweep's stop tests fall exactly where they are meant to; the HF generator is retuned
// at each point; each measured point is drawn and kept as a pair of cells from a base cell while
// slots remain, the unused cells holding a sentinel; and the kept curve is drawn again when the
// page is first shown. The pages of both lines pass their cells, count and sentinel.
#pragma once

#include <string>
#include <vector>

class CCheckPageKit;
namespace graph {
class CGraphWnd;
}

struct CSweptCurveRule {
    int nBaseCell = 7;  // the first pair's frequency cell
    int nPairs = 46;
    std::string sentinel = "-9999";
};

class CSweptCharacteristic {
public:
    explicit CSweptCharacteristic(CSweptCurveRule rule) : m_rule(std::move(rule)) {}

    // A new sweep from the centre `centre` by `step` (negative: downwards); nothing kept yet.
    void Start(double centre, double step);
    // The next point; Reverse turns the sweep back to the centre and then the other way.
    void Advance() { ++m_nStep; }
    void Reverse();
    double Frequency() const { return m_dCentre + double(m_nStep) * m_dStep; }
    double Centre() const { return m_dCentre; }
    double Step() const { return m_dStep; }

    // The point drawn on the graph and, while a slot remains, kept in the cells ("%0.3f").
    void AddPoint(std::vector<std::string>& cells, graph::CGraphWnd& graph, double x, double y);
    // The sentinel into every cell of the curve and every cell after it.
    void ResetCells(std::vector<std::string>& cells) const;
    // The kept curve drawn: pairs from the base cell up to the first negative frequency.
    void Redraw(const std::vector<std::string>& cells, graph::CGraphWnd& graph) const;
    // The HF generator set to the sweep's frequency, then to the level.
    void SendGeneratorOutput(CCheckPageKit& kit, double level) const;

    int KeptPairs() const { return m_nKept; }

private:
    CSweptCurveRule m_rule;
    double m_dCentre = 0.0;
    double m_dStep = 0.0;
    int m_nStep = 0;
    int m_nKept = 0;
};
