// The auto procedure's passes: the extreme analysis at the end of the coarse pass (the point
// that stands out most from the pass's mean, a maximum or a minimum, the threshold 3.16 times
// off it, and how many fine steps the peak reaches to its right and to its left, three more
// each), then the fine pass to the right of the extreme and the one to its left.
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

// Where a sweep stands: the frequency D, the step w, the pass's count G and index i, the pass
// (0 coarse, 1 right, 2 left) and the extreme's frequency F (-1 until found).
struct SweepPass {
    double D = 0.0;
    double w = 0.0;
    int G = 0;
    int i = 0;
    int pass = 0;
    double F = -1.0;
};

// What the auto procedure leaves in the measurement dialog.
struct AutoSweepResults {
    double threshold = 0.0;
    int leftCount = 0;
};

// A count of points: below 1 or not finite is none.
int SweepCount(double count);

// Over the coarse pass's (frequency, value) points, `coarseStep` apart; nothing for no point.
std::optional<SweepExtreme> AnalyseExtreme(const std::vector<std::pair<double, double>>& points, bool maximum,
                                           double coarseStep, double fineStep);

// The coarse pass of the run from start to stop ended with its (frequency, value) points: the
// right pass from the extreme (from the band's middle when none stood out); false when the
// pass kept no point.
bool BeginRightPass(SweepPass& p, const std::vector<std::pair<double, double>>& coarse, bool maximum, double start,
                    double stop, double fineStep, AutoSweepResults& results);
// The right pass ended: the left one, from the same place, of the counted points.
void BeginLeftPass(SweepPass& p, double start, double stop, const AutoSweepResults& results);

}  // namespace measurement
