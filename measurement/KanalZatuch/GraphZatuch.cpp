// CGraphZatuch: its one type.
#include "GraphZatuch.h"

namespace ferrostek {

namespace {

// Gives the kept-points graph its single unit type, dB, which the constructor selects as index 0,
// and passes points on with unit arguments of 1.0.
const std::vector<graph::CUnitType>& Types()
{
    static const std::vector<graph::CUnitType> types = {
        {0, graph::Drawn::value, {{"дБ", 3, 1000.0}}, 0, 0, true},
    };
    return types;
}

}  // namespace

CGraphZatuch::CGraphZatuch() : graph::CGraphKeptPoints(Types())
{
    m_nType = 0;
}

void CGraphZatuch::AddPointToColl(double& x, double& y)
{
    graph::CGraphKeptPoints::AddPointToColl(x, y, 1.0, 1.0, 1.0);
}

}  // namespace ferrostek
