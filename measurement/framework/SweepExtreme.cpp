// The coarse pass's extreme and the reach of its peak.
#include "SweepExtreme.h"

#include <cmath>

namespace measurement {

namespace {

// Finds the peak or dip of a coarse sweep and sets up the two fine passes around it.
// BeginRightPass analyses the coarse points, stores the threshold and left count in the results
// and restarts the sweep state; BeginLeftPass later reads that count back, so it needs the same
// state and results.
constexpr double kPeakFactor = 3.16;

}  // namespace

int SweepCount(double count)
{
    // The range test comes before the cast because converting an out-of-range double to int is
    // undefined. Fractions are dropped: 7.9 gives 7.
    return std::isfinite(count) && count >= 1.0 && count < 2147483647.0 ? int(count) : 0;
}

std::optional<SweepExtreme> AnalyseExtreme(const std::vector<std::pair<double, double>>& points, bool maximum,
                                           double coarseStep, double fineStep)
{
    const int n = int(points.size());
    if (n == 0)
        return std::nullopt;
    double mean = 0.0;
    for (const auto& [x, y] : points)
        mean += y;
    mean /= n;
    SweepExtreme e;
    double best = 0.0;
    int idx = 0;
    for (int k = 0; k < n; ++k) {
        const double y = points[size_t(k)].second;
        const double deviation = maximum ? y - mean : mean - y;
        // The strict comparison keeps the first of equal extremes and lets a flat pass leave the
        // frequency at -1.
        if (deviation > best) {
            best = deviation;
            e.frequency = points[size_t(k)].first;
            idx = k;
            // A maximum of 6.32 gives a threshold of 2; a minimum of 1 gives 3.16.
            e.threshold = maximum ? y / kPeakFactor : y * kPeakFactor;
        }
    }
    const auto inside = [&](int k) {
        const double y = points[size_t(k)].second;
        return maximum ? y >= e.threshold : y <= e.threshold;
    };
    int k = idx;
    while (k < n && inside(k))
        ++k;
    // If the peak and the next two points are inside, k - idx is 3; with steps of 100 and 10 that
    // makes 3 * 100 / 10 + 3 = 33. A fine step of 0 yields no finite number, and so a count of 0.
    e.rightCount = SweepCount((k - idx) * coarseStep / fineStep + 3.0);
    k = idx;
    while (k >= 0 && inside(k))
        --k;
    e.leftCount = SweepCount((idx - k) * coarseStep / fineStep + 3.0);
    return e;
}

bool BeginRightPass(SweepPass& p, const std::vector<std::pair<double, double>>& coarse, bool maximum, double start,
                    double stop, double fineStep, AutoSweepResults& results)
{
    // Here p.w is still the coarse step; it is replaced only after the analysis.
    const std::optional<SweepExtreme> e = AnalyseExtreme(coarse, maximum, p.w, fineStep);
    if (!e)
        return false;
    p.F = e->frequency;
    results.threshold = e->threshold;
    results.leftCount = e->leftCount;
    p.G = e->rightCount;
    // F keeps its -1, so the left pass falls back to the same middle.
    p.D = p.F < 0 ? (start + stop) / 2.0 : p.F;
    p.pass = 1;
    p.w = fineStep;
    p.i = 0;
    return true;
}

void BeginLeftPass(SweepPass& p, double start, double stop, const AutoSweepResults& results)
{
    p.pass = 2;
    p.D = p.F < 0 ? (start + stop) / 2.0 : p.F;
    p.G = results.leftCount;
    p.i = 0;
}

}  // namespace measurement
