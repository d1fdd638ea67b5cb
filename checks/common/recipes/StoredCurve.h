// A characteristic kept in a protocol's cells: each measured point is drawn on the page's graph
// and, while slots remain, kept as a pair of cells (x, y) from a base cell; the unused cells hold
// a sentinel; and the kept points are drawn again when the page is shown later. The pages pass
// their base cell, number of pairs, sentinel and format.
#pragma once

#include <string>
#include <vector>

namespace graph {
class CGraphWnd;
}

struct CStoredCurveRule {
    int nBaseCell = 7;  // the first pair's x cell
    int nPairs = 46;
    std::string sentinel = "-9999";
    const char* format = "%0.3f";
    // The reset puts the sentinel into every cell from the base on (false: the pairs' only).
    bool bResetToEnd = true;
    // The redraw ends at the first negative x (false: such a pair is passed over).
    bool bStopAtNegative = true;
    // The redraw passes over pairs whose x lies below it (cells never filled read as 0).
    double dRedrawFrom = 0.0;
    // The y cells' format (none: `format`).
    const char* yFormat = nullptr;
};

class CStoredCurve {
public:
    explicit CStoredCurve(CStoredCurveRule rule) : m_rule(std::move(rule)) {}

    // A new curve: nothing kept yet.
    void Start() { m_nKept = 0; }
    // The point drawn and, while a slot remains, kept in the cells.
    void AddPoint(std::vector<std::string>& cells, graph::CGraphWnd& graph, double x, double y);
    void ResetCells(std::vector<std::string>& cells) const;
    void Redraw(const std::vector<std::string>& cells, graph::CGraphWnd& graph) const;

    int KeptPairs() const { return m_nKept; }
    const CStoredCurveRule& Rule() const { return m_rule; }

private:
    CStoredCurveRule m_rule;
    int m_nKept = 0;
};
