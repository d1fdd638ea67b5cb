// CGraphKeptPoints: the kept array, the conversion of a value to the current type and the
// unit-type switch with its full redraw.
#include "GraphKeptPoints.h"

#include "MeasurementHelpers.h"

#include <algorithm>
#include <utility>

namespace graph {

// Keeps each measured value unconverted beside the drawn points of CGraphWnd, so that a change of
// unit type recomputes the drawing from the measurement. AddPointToColl keeps the raw value and
// passes the converted one to the base; SetTypeGraph sets up the axis from the type's table row
// and sends the kept points through the same conversion. SetConvertParams only stores its numbers,
// so points already drawn keep their old conversion until the next redraw.
CGraphKeptPoints::CGraphKeptPoints(std::vector<CUnitType> types) : m_types(std::move(types)) {}

void CGraphKeptPoints::ClearColl()
{
    // Empties the drawn points only, which is why RedrawKeptPoints can call it alone and still
    // have m_points to draw from.
    CGraphWnd::ClearColl();
    m_points.clear();
}

int CGraphKeptPoints::GetCountColl()
{
    return static_cast<int>(m_points.size());
}

void CGraphKeptPoints::AddPointToColl(double& x, double& value, double p1, double p2, double p3)
{
    CPoints point;
    point.x = x;
    point.value = value;
    // Uses the parameters of this call, whereas the drawn value uses those of SetConvertParams.
    // With p1 = 2, value = 0.1 and p2 = p3 the attenuation is 20 dB.
    point.dB = halvorsk::ConvertVTodB(value, 5, p2, p1, p3);
    point.color = m_nPointColor;
    Keep(point);
    double drawn = ConvertValueToType(value);
    CGraphWnd::AddPointToColl(x, drawn, 1, 0, 0, 0);
}

void CGraphKeptPoints::Keep(const CPoints& point)
{
    // Outside insert mode points are appended in any order, duplicates included. In insert mode a
    // rising x takes this short way too: with 10, 20, 30 kept, 40 is appended, 20 replaces the
    // second and 25 goes before 30.
    if (m_nInsertMode == 0 || m_points.empty() || m_points.back().x < point.x) {
        m_points.push_back(point);
        return;
    }
    auto at = std::find_if(m_points.begin(), m_points.end(),
                           [&](const CPoints& p) { return p.x >= point.x; });
    // The end test must come first: a NaN x finds no place and is added last.
    if (at != m_points.end() && at->x == point.x)
        *at = point;
    else
        m_points.insert(at, point);
}

// Gives nullptr for a number not in the table, such as the initial -1; the conversions then leave
// the value as it is.
const CUnitType* CGraphKeptPoints::TypeOf(int type) const
{
    auto it = std::find_if(m_types.begin(), m_types.end(),
                           [type](const CUnitType& t) { return t.type == type; });
    return it == m_types.end() ? nullptr : &*it;
}

double DrawnValue(Drawn drawn, double value, double p1, double p2, double p3)
{
    switch (drawn) {
    case Drawn::attenuation:
        return halvorsk::ConvertVTodB(value, 5, p2, p1, p3);
    // Both levels use fixed arguments, so SetConvertParams does not affect them.
    case Drawn::levelDBn:
        return halvorsk::ConvertVTodB(value, 3, 75, 1, 400);
    case Drawn::levelDBm:
        return halvorsk::ConvertVTodB(value, 4, 75, 1, 400);
    case Drawn::ratio:
        // With p1 = 10 a value of 2 draws as 5.
        return p1 / value;
    case Drawn::value:
        break;
    }
    return value;
}

double CGraphKeptPoints::ConvertValueToType(double value)
{
    const CUnitType* type = TypeOf(m_nType);
    return DrawnValue(type ? type->drawn : Drawn::value, value, m_dP1, m_dP2, m_dP3);
}

std::function<double(double)> CGraphKeptPoints::ConverterOfType() const
{
    const CUnitType* type = TypeOf(m_nType);
    // Captures copies and not the object, so later changes of type or parameters do not reach a
    // converter already handed out.
    return [drawn = type ? type->drawn : Drawn::value, p1 = m_dP1, p2 = m_dP2, p3 = m_dP3](double value) {
        return DrawnValue(drawn, value, p1, p2, p3);
    };
}

void CGraphKeptPoints::SetConvertParams(double p1, double p2, double p3)
{
    m_dP1 = p1, m_dP2 = p2, m_dP3 = p3;
}

int CGraphKeptPoints::SetTypeGraph(int type)
{
    // New conversion parameters therefore do not show by setting the same type again.
    if (type == m_nType)
        return 1;
    // Stored before the redraw, which converts by m_nType.
    m_nType = type;
    ClearCollInscription(2);
    m_nYStyle = 0;
    const CUnitType* unit = TypeOf(type);
    if (unit) {
        for (const CInscription& i : unit->inscriptions)
            AddInscriptionToColl(i.text.toUtf8().constData(), 7, i.decimals, i.limit, 2);
        m_nYStyle = unit->yStyle;
    }
    SetV_dBn(unit ? unit->vdBn : 0);
    m_bDbFlag = unit && unit->dbFlag;
    SetMinMaxY(0, 0.001);
    RedrawKeptPoints();
    return 1;
}

// Every kept point drawn again in the new type, in its own colour, then one redraw at once.
void CGraphKeptPoints::RedrawKeptPoints()
{
    CGraphWnd::ClearColl();
    // The base call takes no colour, so each point's own goes through this member; without setting
    // it back, new points would take the colour of the last kept one.
    const int colour = m_nPointColor;
    for (const CPoints& p : m_points) {
        double x = p.x;
        double drawn = ConvertValueToType(p.value);
        m_nPointColor = p.color;
        CGraphWnd::AddPointToColl(x, drawn, 1, 1, 0, 0);
    }
    m_nPointColor = colour;
    RedrawNow();
}

int CGraphKeptPoints::GetPointFromColl(int i, double& x, double& value, double& dB) const
{
    if (i < 0 || i >= static_cast<int>(m_points.size()))
        return 0;
    x = m_points[i].x;
    value = m_points[i].value;
    dB = m_points[i].dB;
    return 1;
}

}  // namespace graph
