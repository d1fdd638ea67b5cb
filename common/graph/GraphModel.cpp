// CGraphModel: the ordered points, the ranges and the view, zoom, markers and readouts.
#include "GraphModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace graph {

namespace {

// Orders by x with non-finite x after every finite one.
bool Before(double a, double b)
{
    // Plain < is no valid ordering once NaN occurs, and the binary searches below need one. All
    // non-finite x count as equal to each other, negative infinity included.
    const bool na = !std::isfinite(a);
    const bool nb = !std::isfinite(b);
    if (na || nb)
        return !na && nb;
    return a < b;
}

// Starts inverted, so it is empty until the first Take, which then sets both bounds.
struct Span {
    double min = INFINITY;
    double max = -INFINITY;
    bool IsEmpty() const { return min > max; }
    void Take(double v) { min = std::min(min, v), max = std::max(max, v); }
};

// An empty or zero-width span made wide enough to draw.
void Open(Span& s, double fallbackMin, double fallbackMax)
{
    if (s.IsEmpty()) {
        s = {fallbackMin, fallbackMax};
    } else if (s.min == s.max) {
        // 5 opens to 4.5..5.5 and 0 to -1..1; fabs keeps the bounds in order for negative values,
        // so -20 gives -22..-18.
        const double half = s.min == 0 ? 1 : std::fabs(s.min) * 0.1;
        s = {s.min - half, s.max + half};
    }
}

QString TextOr(const std::optional<double>& v, const CInscriptionColl& units)
{
    return v ? units.Format(*v) : QStringLiteral(" ");
}

}  // namespace

void CGraphModel::AddPoint(double x, double y, plat::COLORREF colour, bool replaceEqualX)
{
    if (replaceEqualX) {
        auto same = std::lower_bound(m_points.begin(), m_points.end(), x,
                                     [](const GraphPoint& p, double v) { return Before(p.x, v); });
        // NaN never equals itself, so a point with such an x is inserted and not replaced.
        if (same != m_points.end() && same->x == x) {
            *same = {x, y, colour};
            return;
        }
    }
    // Lands behind equal x, which keeps them in the order of addition.
    auto at = std::upper_bound(m_points.begin(), m_points.end(), x,
                               [](double v, const GraphPoint& p) { return Before(v, p.x); });
    m_points.insert(at, {x, y, colour});
}

void CGraphModel::ClearPoints()
{
    m_points.clear();
    // The line was computed from the points just removed; ranges, zoom and markers stay.
    m_line = {};
}

bool CGraphModel::At(int i, double& x, double& y) const
{
    if (i < 0 || i >= Count())
        return false;
    x = m_points[i].x;
    y = m_points[i].y;
    return true;
}

void CGraphModel::SetRangeX(double min, double max)
{
    if (min > max)
        std::swap(min, max);
    m_minX = min, m_maxX = max;
    // View prefers the top of the zoom stack, so a zoom left there would hide the new range.
    m_zoom.clear();
}

void CGraphModel::SetRangeY(double min, double max)
{
    if (min > max)
        std::swap(min, max);
    m_minY = min, m_maxY = max;
    m_zoom.clear();
}

void CGraphModel::AddInscription(const CInscription& inscription, short axis)
{
    // Another axis adds nothing here, although ClearInscriptions takes it to mean both.
    if (axis == 1)
        m_inscriptionsX.Add(inscription);
    else if (axis == 2)
        m_inscriptionsY.Add(inscription);
}

void CGraphModel::ClearInscriptions(short axis)
{
    if (axis != 2)
        m_inscriptionsX.Clear();
    if (axis != 1)
        m_inscriptionsY.Clear();
}

CGraphView CGraphModel::View(bool logX, short style) const
{
    if (!m_zoom.empty())
        return m_zoom.back();
    // The single-bound setters can leave the minimum above the maximum, so the bounds are ordered
    // here.
    Span xs{std::min(m_minX, m_maxX), std::max(m_minX, m_maxX)};
    Span ys;
    Span xsOfPoints;
    double smallestPositiveX = INFINITY;
    for (const GraphPoint& p : m_points) {
        if (!p.IsFinite())
            continue;
        xsOfPoints.Take(p.x);
        ys.Take(p.y);
        if (p.x > 0)
            smallestPositiveX = std::min(smallestPositiveX, p.x);
    }
    if (xs.min == xs.max)
        xs = xsOfPoints;
    // The set range joins the span of the points: 0..5 with values from 2 to 8 shows 0..8.
    if (m_minY != m_maxY) {
        ys.Take(m_minY);
        ys.Take(m_maxY);
    }
    // Without finite points a span taken from them is still inverted and becomes 0..1 here, before
    // the arithmetic below uses it.
    Open(xs, 0, 1);
    Open(ys, 0, 1);
    // A logarithmic axis cannot start at or below 0. For 0..1000 it starts at the smallest
    // positive x, say 20, or at 1000 / 1000 = 1 if no positive x lies below the top. The top is
    // raised to at least 1 first, because the new minimum is measured against it.
    if (logX && xs.min <= 0) {
        xs.max = std::max(xs.max, 1.0);
        xs.min = smallestPositiveX < xs.max ? smallestPositiveX : xs.max / 1000;
    }
    if (style == 4)
        ys.max += (ys.max - ys.min) * 0.08;
    return {xs.min, xs.max, ys.min, ys.max};
}

void CGraphModel::UndoZoom()
{
    if (!m_zoom.empty())
        m_zoom.pop_back();
}

void CGraphModel::SetLine3dB(bool fromMax, double frequency, bool db)
{
    m_line = CLine3dB::Find(m_points, fromMax, frequency, db);
    // With no line found the markers stay where they were.
    if (!m_line.on)
        return;
    if (m_line.atFrequency) {
        m_markers[0] = frequency;
        m_markers[1] = std::nullopt;
        return;
    }
    // 0 in p2 or p3 stands for a bound that was not found, and its marker is removed.
    m_markers[0] = m_line.p2 != 0 ? std::optional<double>(m_line.p2) : std::nullopt;
    m_markers[1] = m_line.p3 != 0 ? std::optional<double>(m_line.p3) : std::nullopt;
}

CReadouts CGraphModel::Readouts() const
{
    CReadouts r;
    const std::optional<double> m1 = m_markers[0];
    const std::optional<double> m2 = m_markers[1];
    r.m1 = TextOr(m1, m_inscriptionsX);
    r.m2 = TextOr(m2, m_inscriptionsX);
    // An absent marker and one at 0 both give 0 here; the texts tell them apart.
    r.x1 = m1.value_or(0);
    r.x2 = m2.value_or(0);
    r.y1 = m1 ? CLine3dB::ValueAt(m_points, *m1) : 0;
    r.y2 = m2 ? CLine3dB::ValueAt(m_points, *m2) : 0;
    std::optional<double> level;
    // The 3 dB line goes before the value at the first marker. With neither, or with a marker but
    // no points, the text is " " and the value 0.
    if (m_line.on)
        level = m_line.level;
    else if (m1 && !m_points.empty())
        level = r.y1;
    r.level = TextOr(level, m_inscriptionsY);
    r.value = level.value_or(0);
    // Markers at 200 and 500 give a width of 300 and a middle of 350, whichever was placed first.
    // With one missing, the width stays 0.
    if (m1 && m2) {
        r.width = std::fabs(*m2 - *m1);
        r.dF = m_inscriptionsX.Format(r.width);
        r.fMid = m_inscriptionsX.Format((*m1 + *m2) / 2);
    } else {
        r.dF = r.fMid = QStringLiteral(" ");
    }
    return r;
}

}  // namespace graph
