// The band-edge search over a characteristic's points.
#include "BandEdgeSearch.h"

#include "GraphWnd.h"
#include "LinearInterpolate.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace {

using Point = std::pair<double, double>;

// Whether the point lies past the limit, on the far side of the centre's value.
bool Outside(const Point& p, const CBandEdgeRule& rule)
{
    return rule.direction == CBandEdgeRule::Direction::falling ? p.second <= rule.dLimit : p.second >= rule.dLimit;
}

bool Inside(const Point& p, const CBandEdgeRule& rule)
{
    return rule.direction == CBandEdgeRule::Direction::falling ? p.second >= rule.dLimit : p.second <= rule.dLimit;
}

// The frequency at the limit between the two points; -1 when the line defines none.
double Crossing(Point before, Point after, double limit)
{
    double x = -1.0;
    const double found = LinearInterpolate(&x, &limit, &before.second, &before.first, &after.second, &after.first, 1);
    return std::isfinite(found) ? found : -1.0;
}

void SortByFrequency(std::vector<Point>& points)
{
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.first < b.first; });
}

// From each end to the first point inside, crossed into from the point outside it; an end that
// is inside already has no crossing.
CBandEdges EdgesFromEnds(const std::vector<Point>& points, const CBandEdgeRule& rule)
{
    CBandEdges edges;
    for (size_t i = 0; i < points.size(); ++i) {
        if (Inside(points[i], rule)) {
            if (i > 0)
                edges.dLower = Crossing(points[i - 1], points[i], rule.dLimit);
            break;
        }
    }
    for (size_t i = points.size(); i-- > 0;) {
        if (Inside(points[i], rule)) {
            if (i + 1 < points.size())
                edges.dUpper = Crossing(points[i + 1], points[i], rule.dLimit);
            break;
        }
    }
    return edges;
}

// Through the centre to the first point past the limit on each side, crossed into from the point
// visited before it; an end point has none before it.
CBandEdges EdgesOutwards(const std::vector<Point>& points, double centre, const CBandEdgeRule& rule)
{
    CBandEdges edges;
    for (size_t i = points.size(); i-- > 0;) {
        if (points[i].first < centre && Outside(points[i], rule)) {
            if (i + 1 < points.size())
                edges.dLower = Crossing(points[i + 1], points[i], rule.dLimit);
            break;
        }
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].first > centre && Outside(points[i], rule)) {
            if (i > 0)
                edges.dUpper = Crossing(points[i - 1], points[i], rule.dLimit);
            break;
        }
    }
    return edges;
}

}  // namespace

CBandEdges FindAttenuationEdges(std::vector<std::pair<double, double>> points, double minAttenuation)
{
    CBandEdgeRule rule;
    rule.dLimit = minAttenuation + 3.0;
    rule.direction = CBandEdgeRule::Direction::rising;
    rule.walk = CBandEdgeRule::Walk::fromEnds;
    return FindBandEdges(std::move(points), 0.0, rule);
}

double ValueBetweenPoints(std::vector<std::pair<double, double>> points, double x)
{
    SortByFrequency(points);
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].first <= x && x <= points[i].first) {
            double y = 0.0;
            return LinearInterpolate(&x, &y, &points[i - 1].second, &points[i - 1].first, &points[i].second,
                                     &points[i].first, 0);
        }
    }
    return std::nan("");
}

CBandEdges FindBandEdges(std::vector<std::pair<double, double>> points, double centre, const CBandEdgeRule& rule)
{
    SortByFrequency(points);
    if (rule.walk == CBandEdgeRule::Walk::fromEnds)
        return EdgesFromEnds(points, rule);
    if (rule.walk == CBandEdgeRule::Walk::outwards)
        return EdgesOutwards(points, centre, rule);
    const auto isCentre = [&](const Point& p) { return std::fabs(centre - p.first) < rule.dCentreTolerance; };
    CBandEdges edges;
    // Below the centre: the first point inside the band, crossed into from the point before it
    // (the curve's first point has none).
    for (size_t i = 0; i < points.size() && !isCentre(points[i]); ++i) {
        if (points[i].first < centre && Inside(points[i], rule)) {
            if (i > 0)
                edges.dLower = Crossing(points[i - 1], points[i], rule.dLimit);
            break;
        }
    }
    // Above the centre: the first point past the limit, crossed into from the point before it.
    bool pastCentre = false;
    for (size_t i = 0; i < points.size(); ++i) {
        if (isCentre(points[i])) {
            pastCentre = true;
        } else if (pastCentre && points[i].first > centre && Outside(points[i], rule)) {
            edges.dUpper = Crossing(points[i - 1], points[i], rule.dLimit);
            break;
        }
    }
    return edges;
}

CBandEdges FindBandEdges(graph::CGraphWnd& graph, double centre, const CBandEdgeRule& rule)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < graph.GetCountPoints(); ++i) {
        double x = 0.0, y = 0.0;
        graph.GetAtPoint(i, x, y);
        points.emplace_back(x, y);
    }
    return FindBandEdges(std::move(points), centre, rule);
}

bool WriteBandCells(std::vector<std::string>& cells, const CBandEdges& edges, const CBandCells& at)
{
    if (!edges.Found())
        return false;
    cells.at(size_t(at.nLower)) = plat::Format("%0.3f", edges.dLower / 1000.0);
    cells.at(size_t(at.nUpper)) = plat::Format("%0.3f", edges.dUpper / 1000.0);
    cells.at(size_t(at.nMean)) = plat::Format("%0.3f", std::sqrt(edges.dLower * edges.dUpper) / 1000.0);
    cells.at(size_t(at.nWidth)) = plat::Format("%0.3f", (edges.dUpper - edges.dLower) / 1000.0);
    return true;
}

bool WriteFoundEdges(std::vector<std::string>& cells, const CBandEdges& edges, const CBandCells& at)
{
    if (edges.dLower > 0.0)
        cells.at(size_t(at.nLower)) = plat::Format("%0.3f", edges.dLower / 1000.0);
    if (edges.dUpper > 0.0)
        cells.at(size_t(at.nUpper)) = plat::Format("%0.3f", edges.dUpper / 1000.0);
    return WriteBandCells(cells, edges, at);
}

void WriteRangeCells(std::vector<std::string>& cells, const CBandRange& range, const CBandCells& at)
{
    cells.at(size_t(at.nRangeBand)) = plat::Format("%0.1f...%0.1f", range.bandLow / 1000.0, range.bandHigh / 1000.0);
    cells.at(size_t(at.nNorm)) = plat::Format("%0.1f...%0.1f", range.normLow / 1000.0, range.normHigh / 1000.0);
}
