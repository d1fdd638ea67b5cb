// The swept characteristic of the check pages.
#include "SweptCharacteristic.h"

#include "CheckPageKit.h"
#include "GraphWnd.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <cstdlib>

// Keeps a sweep's centre, step and counters, and moves its points between the graph and the
// protocol cells as pairs of x and y. Start comes before the points; Reverse then begins the walk
// to the other side.
void CSweptCharacteristic::Start(double centre, double step)
{
    m_dCentre = centre;
    m_dStep = step;
    m_nStep = 0;
    m_nKept = 0;
}

void CSweptCharacteristic::Reverse()
{
    // The kept count is left alone, so the second walk's points are stored behind the first's.
    m_dStep = -m_dStep;
    m_nStep = 0;
}

void CSweptCharacteristic::AddPoint(std::vector<std::string>& cells, graph::CGraphWnd& graph, double x, double y)
{
    graph.AddPointToColl(x, y, 1, 1, 0, 0);
    // Pair n lies at base + 2n: with base 10 and three kept, cells 16 and 17. Once the pairs or
    // cells run out, points are still drawn but no longer stored.
    const size_t cell = size_t(m_rule.nBaseCell + 2 * m_nKept);
    if (m_nKept >= m_rule.nPairs || cell + 1 >= cells.size())
        return;
    cells[cell] = plat::Format("%0.3f", x);
    cells[cell + 1] = plat::Format("%0.3f", y);
    ++m_nKept;
}

void CSweptCharacteristic::ResetCells(std::vector<std::string>& cells) const
{
    // Clears to the end of the cells, not just the pairs.
    for (size_t i = size_t(m_rule.nBaseCell); i < cells.size(); ++i)
        cells[i] = m_rule.sentinel;
}

void CSweptCharacteristic::Redraw(const std::vector<std::string>& cells, graph::CGraphWnd& graph) const
{
    for (int pair = 0; pair < m_rule.nPairs; ++pair) {
        const size_t cell = size_t(m_rule.nBaseCell + 2 * pair);
        if (cell + 1 >= cells.size())
            break;
        double x = std::atof(cells[cell].c_str());
        // The first negative x ends the curve.
        if (x < 0.0)
            break;
        double y = std::atof(cells[cell + 1].c_str());
        graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
}

void CSweptCharacteristic::SendGeneratorOutput(CCheckPageKit& kit, double level) const
{
    kit.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{Frequency()});
    kit.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{level});
}
