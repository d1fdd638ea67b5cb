// CGraphAmpl: its two types, the raw value range and the kept points in their fixed colour.
#include "GraphAmpl.h"

#include <utility>

namespace lumbrecht {

namespace {

using graph::CInscription;
using graph::CUnitType;
using graph::Drawn;

// Keeps raw readings and a raw value range, and gives the base graph only converted ones.
// AddPointToColl stores the raw point, then draws its converted value; SetTypeGraph can thus
// change the unit and redraw from the store without rounding building up. SetMinY and SetMaxY both
// pass through SetMinMaxY, with the other end taken from the stored raw range.
const std::vector<CUnitType>& Types()
{
    static const std::vector<CUnitType> types = {
        {0, Drawn::value, {{" мВ", 3, 1.0}, {" В", 3, 1000.0}, {" кВ", 3, 1000000.0}}, 0, 0, false},
        {1, Drawn::levelDBn, {{" дБн", 2, 1000.0}}, 0, 1, false},
    };
    return types;
}

constexpr short kAxisX = 1;
constexpr short kAxisY = 2;
constexpr short kBothAxes = 0;

}  // namespace

CGraphAmpl::CGraphAmpl() : graph::CGraphKeptPoints(Types())
{
    SetStateMarker(-1.0, -1.0, -1.0);
}

void CGraphAmpl::SetMinY(double v) { SetMinMaxY(v, m_dMaxY); }

void CGraphAmpl::SetMaxY(double v) { SetMinMaxY(m_dMinY, v); }

void CGraphAmpl::SetMinMaxY(double min, double max)
{
    m_dMinY = min;
    m_dMaxY = max;
    double low = ConvertValueToType(min), high = ConvertValueToType(max);
    if (m_nType == 2)
        std::swap(low, high);
    graph::CGraphWnd::SetMinMaxY(low, high);
}

int CGraphAmpl::GetAtPoint(int i, double& x, double& y)
{
    double dB = 0.0;
    return GetPointFromColl(i, x, y, dB);
}

void CGraphAmpl::AddPointToColl(double& x, double& y, int a, int b)
{
    graph::CPoints point;
    point.x = x;
    point.value = y;
    point.color = 255;
    point.color2 = 255;
    point.color3 = 0xFF00;
    point.flag = 1;
    Keep(point);
    double drawn = ConvertValueToType(y);
    // The base call takes no colour argument, so m_nPointColor is lent the point's colour and put
    // back afterwards.
    const int colour = m_nPointColor;
    m_nPointColor = point.color;
    graph::CGraphWnd::AddPointToColl(x, drawn, a, b, 0, 0);
    m_nPointColor = colour;
}

int CGraphAmpl::SetTypeGraph(int type)
{
    m_nType = type;
    ClearCollInscription(kBothAxes);
    // A type missing from Types(), such as 7, leaves both axes without labels, yet it is stored
    // and the points are redrawn.
    if (const CUnitType* unit = TypeOf(type)) {
        for (short axis : {kAxisY, kAxisX})
            for (const CInscription& i : unit->inscriptions)
                AddInscriptionToColl(i.text.toUtf8().constData(), 7, i.decimals, i.limit, axis);
    }
    SetV_dBn(type);
    // The base's version is called, so m_dMinY and m_dMaxY keep the raw range.
    graph::CGraphWnd::SetMinMaxY(0.0, 0.001);
    RedrawKeptPoints();
    return 1;
}

}  // namespace lumbrecht
