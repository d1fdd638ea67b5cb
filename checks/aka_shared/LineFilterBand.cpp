// The line filter's band from its sweep, and the attenuation of a point.
#include "LineFilterBand.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Finds the centre of a sweep as its lowest point, then walks the points once for each edge and
// interpolates where the limit is crossed. An edge that is not found is returned as -1.
constexpr double kCentreTolerance = 0.01;  // Hz

using Point = std::pair<double, double>;

// Linear interpolation: from (100, 2) to (200, 6) with the limit 3 it gives 100 + 1/4 * 100 = 125.
// Equal attenuations would divide by zero, so the later frequency is returned.
double Crossing(const Point& before, const Point& after, double limit)
{
    const auto [xp, yp] = before;
    const auto [x, y] = after;
    return y == yp ? x : xp + (limit - yp) / (y - yp) * (x - xp);
}

double UpperEdge(const std::vector<Point>& points, double centre, double limit)
{
    bool passed = false;
    std::optional<Point> before;
    for (const Point& p : points) {
        if (std::fabs(p.first - centre) < kCentreTolerance) {
            passed = true;
            continue;
        }
        if (passed && p.first > centre && p.second >= limit)
            return before ? Crossing(*before, p, limit) : -1.0;
        before = p;
    }
    return -1.0;
}

double LowerEdge(const std::vector<Point>& points, double centre, double limit)
{
    std::optional<Point> before;
    for (const Point& p : points) {
        // The points ascend in frequency, so none after the centre can hold the lower edge.
        if (std::fabs(p.first - centre) < kCentreTolerance)
            break;
        if (p.first < centre && p.second <= limit)
            return before ? Crossing(*before, p, limit) : -1.0;
        before = p;
    }
    return -1.0;
}

}  // namespace

CLineFilterBand FindLineFilterBand(const std::vector<Point>& points, double limit)
{
    CLineFilterBand band;
    if (points.empty())
        return band;
    band.dCentre = std::min_element(points.begin(), points.end(), [](const Point& a, const Point& b) {
                       return a.second < b.second;
                   })->first;
    band.edges.dUpper = UpperEdge(points, band.dCentre, limit);
    band.edges.dLower = LowerEdge(points, band.dCentre, limit);
    return band;
}

// The voltage ratio is selV over twice hf: 2 V over 0.1 V with equal resistors gives 20 dB. A
// positive hfFloor keeps a zero reading from dividing by zero.
double LineFilterAttenuation(double selV, double hf, double r1, double r2, double hfFloor)
{
    return 20.0 * std::log10(selV / (2.0 * std::max(hf, hfFloor))) + 10.0 * std::log10(r2 / r1);
}
