// CLine3dB: the extreme, the line beside it and its interpolated crossings.
#include "Line3dB.h"

#include <algorithm>

namespace graph {

namespace {

// A NaN breaks the ordering that max_element and upper_bound need and would spread through the
// interpolation, so Find and ValueAt work on this copy, which keeps the order of the points.
std::vector<GraphPoint> Finite(const std::vector<GraphPoint>& points)
{
    std::vector<GraphPoint> out;
    out.reserve(points.size());
    std::copy_if(points.begin(), points.end(), std::back_inserter(out),
                 [](const GraphPoint& p) { return p.IsFinite(); });
    return out;
}

// x where the segment a-b meets the level.
double Cross(const GraphPoint& a, const GraphPoint& b, double level)
{
    if (b.y == a.y)
        return a.x;
    return a.x + (level - a.y) * (b.x - a.x) / (b.y - a.y);
}

// Walks from the extreme k by step (-1 or +1) to the first point on the far side of the level.
double Crossing(const std::vector<GraphPoint>& p, size_t k, int step, double level, bool fromMax)
{
    // The index is signed so that a walk to the left can reach -1 and end; an unsigned one would
    // wrap round.
    for (long i = static_cast<long>(k) + step; i >= 0 && i < static_cast<long>(p.size()); i += step) {
        const bool beyond = fromMax ? p[i].y <= level : p[i].y >= level;
        // p[i - step] is the neighbour on the extreme's side in both directions. From a minimum of
        // 2 with the level at 5, the points (4000, 4) and (5000, 8) give 4000 + 1 * 1000 / 4 =
        // 4250.
        if (beyond)
            return Cross(p[i - step], p[i], level);
    }
    // 0 means no crossing; Find tests both sides for it before it forms the band.
    return 0;
}

}  // namespace

double CLine3dB::ValueAt(const std::vector<GraphPoint>& points, double x)
{
    const std::vector<GraphPoint> p = Finite(points);
    if (p.empty())
        return 0;
    if (x <= p.front().x)
        return p.front().y;
    if (x >= p.back().x)
        return p.back().y;
    // An x between the ends has a point on each side, so both after and after - 1 can be read.
    auto after = std::upper_bound(p.begin(), p.end(), x,
                                  [](double v, const GraphPoint& q) { return v < q.x; });
    const GraphPoint& b = *after;
    const GraphPoint& a = *(after - 1);
    return b.x == a.x ? b.y : a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

CLine3dB CLine3dB::Find(const std::vector<GraphPoint>& points, bool fromMax, double frequency,
                        bool db)
{
    CLine3dB line;
    const std::vector<GraphPoint> p = Finite(points);
    if (p.empty())
        return line;
    line.on = true;
    // The comparison is exact: a value that differs from kBand at all is taken as a frequency. p4
    // keeps its 0 on this path.
    if (frequency != kBand) {
        line.atFrequency = true;
        line.p1 = line.level = ValueAt(p, frequency);
        line.p2 = line.p3 = frequency;
        return line;
    }
    auto byY = [](const GraphPoint& a, const GraphPoint& b) { return a.y < b.y; };
    // Among equal extremes both algorithms return the first, so the walks start at the leftmost
    // one.
    const auto extreme = fromMax ? std::max_element(p.begin(), p.end(), byY)
                                 : std::min_element(p.begin(), p.end(), byY);
    const size_t k = static_cast<size_t>(extreme - p.begin());
    line.p1 = extreme->y;
    // 3 dB is a difference between dB values but a factor on linear ones: a minimum of 2 puts the
    // line at 5 in dB and at 2.825 in linear values.
    if (db)
        line.level = fromMax ? line.p1 - 3 : line.p1 + 3;
    else
        line.level = line.p1 * (fromMax ? 0.7071 : 1.4125);
    line.p2 = Crossing(p, k, -1, line.level, fromMax);
    line.p3 = Crossing(p, k, +1, line.level, fromMax);
    line.p4 = line.p2 != 0 && line.p3 != 0 ? line.p3 - line.p2 : 0;
    return line;
}

}  // namespace graph
