// The characteristic kept in the cells.
#include "StoredCurve.h"

#include "GraphWnd.h"
#include "platform/text.h"

#include <cstdlib>

// Draws measured points and mirrors them as text pairs in the caller's cells, from which Redraw
// rebuilds the curve. Start rewinds only the pair counter, so old cells stay until ResetCells or
// new points overwrite them.
void CStoredCurve::AddPoint(std::vector<std::string>& cells, graph::CGraphWnd& graph, double x, double y)
{
    graph.AddPointToColl(x, y, 1, 1, 0, 0);
    // With base 7 and two pairs kept, x goes to cell 11 and y to 12. A point without room is still
    // drawn.
    const size_t cell = size_t(m_rule.nBaseCell + 2 * m_nKept);
    if (m_nKept >= m_rule.nPairs || cell + 1 >= cells.size())
        return;
    cells[cell] = plat::Format(m_rule.format, x);
    cells[cell + 1] = plat::Format(m_rule.yFormat ? m_rule.yFormat : m_rule.format, y);
    ++m_nKept;
}

void CStoredCurve::ResetCells(std::vector<std::string>& cells) const
{
    const size_t end = m_rule.bResetToEnd ? cells.size() : size_t(m_rule.nBaseCell + 2 * m_rule.nPairs);
    for (size_t i = size_t(m_rule.nBaseCell); i < end && i < cells.size(); ++i)
        cells[i] = m_rule.sentinel;
}

void CStoredCurve::Redraw(const std::vector<std::string>& cells, graph::CGraphWnd& graph) const
{
    for (int pair = 0; pair < m_rule.nPairs; ++pair) {
        const size_t cell = size_t(m_rule.nBaseCell + 2 * pair);
        if (cell + 1 >= cells.size())
            break;
        double x = std::atof(cells[cell].c_str());
        // With the default rule, the sentinel -9999 in an x cell ends the curve here.
        if (x < 0.0 && m_rule.bStopAtNegative)
            break;
        double y = std::atof(cells[cell + 1].c_str());
        if (x >= m_rule.dRedrawFrom)
            graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
}
