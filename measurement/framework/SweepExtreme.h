// The extreme analysis at the end of the auto procedure's coarse pass: the point that stands
// out most from the pass's mean (a maximum or a minimum), the threshold 3.16 times off it, and
// how many fine steps the peak reaches to its right and to its left (three more each).
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace measurement {

struct SweepExtreme {
    double frequency = -1.0;  // Hz; -1 when no point stands out
    double threshold = 0.0;   // 0 when no point stands out
    int rightCount = 0;
    int leftCount = 0;
};

// A count of points: below 1 or not finite is none.
int SweepCount(double count);

// Over the coarse pass's (frequency, value) points, `coarseStep` apart; nothing for no point.
std::optional<SweepExtreme> AnalyseExtreme(const std::vector<std::pair<double, double>>& points, bool maximum,
                                           double coarseStep, double fineStep);

}  // namespace measurement
