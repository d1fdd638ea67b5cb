// The 3 dB line of a characteristic: 3 dB off its highest or lowest value, with the two
// crossings next to that extreme and the band between them, or the curve's value at one
// frequency. These are the results that GetParam gives and the band evaluations rely on.
#pragma once

#include "GraphPoint.h"

#include <vector>

namespace graph {

struct CLine3dB {
    bool on = false;
    bool atFrequency = false;  // the line stands at the value of one frequency
    double level = 0;          // where the line is drawn
    double p1 = 0;             // the extreme, or the value at the frequency
    double p2 = 0;             // the crossing below the extreme (0 when none), or the frequency
    double p3 = 0;             // the crossing above it, or the frequency
    double p4 = 0;             // p3 - p2 when both crossings exist, else 0

    // Frequency value that asks for the band instead of a value at one frequency.
    static constexpr double kBand = -123;

    // points in ascending x; db: the values are in dB (the line is 3 dB off), else linear
    // (×0.7071 below a maximum, ×1.4125 above a minimum). Non-finite points are skipped.
    static CLine3dB Find(const std::vector<GraphPoint>& points, bool fromMax, double frequency,
                         bool db);
    // The curve's value at x, interpolated between its neighbours, held at the ends.
    static double ValueAt(const std::vector<GraphPoint>& points, double x);
};

}  // namespace graph
