// The sweep's refinement over curves worked by hand: a notch found by a fall and a rise, a peak
// by a rise and a fall, a current's drop without arming, and the step back held at the floor.
#include "SweepRefinement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace sweep_refinement_test {

using Direction = CSweepChange::Direction;
using State = CSweepRefinement::State;

// What a sweep to its end came to.
struct SweepRun {
    std::vector<double> recorded;
    double turnAt = -1.0;  // the position whose reading turned the sweep
    double backTo = -1.0;
    double fineStep = 0.0;
    double mark = 0.0;
    double afterFrom = -1.0;  // the first position swept coarsely again
};

SweepRun Sweep(const CSweepRefinementRule& rule, double start, double step, double floor, double end,
          const std::function<double(double)>& reading)
{
    CSweepRefinement sweep(rule);
    sweep.Start(start, step, floor);
    SweepRun run;
    while (sweep.Position() <= end && run.recorded.size() < 500) {
        const double position = sweep.Position();
        if (sweep.Take(reading(position)) == CSweepRefinement::Then::steppedBack) {
            EXPECT_LT(run.turnAt, 0.0) << "one refinement per sweep";
            run.turnAt = position;
            run.backTo = sweep.Position();
            run.fineStep = sweep.Step();
            run.mark = sweep.Mark();
            EXPECT_EQ(sweep.Phase(), State::fine);
            continue;
        }
        if (sweep.Phase() == State::after && run.afterFrom < 0.0) {
            run.afterFrom = position;
            EXPECT_EQ(sweep.Step(), step) << "the coarse step again";
        }
        run.recorded.push_back(position);
        sweep.Advance();
    }
    return run;
}

TEST(SweepRefinement, CurvesWorkedByHand)
{
    const CSweepRefinementRule notch{CSweepChange{Direction::fall, 1.0}, {Direction::rise, 1.0}, 1.0, 2.0, 10.0, 0.0};
    const CSweepRefinementRule peak{CSweepChange{Direction::rise, 1.1}, {Direction::fall, 0.9}, 1.0, 3.5, 10.0, 0.0};
    const CSweepRefinementRule drop{std::nullopt, {Direction::fall, 0.9}, 0.5, 1.5, 0.0, 0.005};
    struct Case {
        const char* name;
        CSweepRefinementRule rule;
        double start, step, floor, end;
        std::function<double(double)> reading;
        SweepRun expected;
        size_t points;
    };
    const Case cases[] = {
        // The rise at 101 kHz is past the minimum: two steps back, a tenth of the step up to one
        // coarse step past the rise, then coarse again.
        {"notch", notch, 90000, 1000, 90000, 110000,
         [](double f) { return 0.1 + std::fabs(f - 100000) / 10000; },
         {{}, 101000, 99000, 100, 102000, 102100}, 11 + 32 + 7},
        // Armed by the rise from 76 to 76.4 kHz; the fall at 80.4 kHz goes back 3.5 steps.
        {"peak", peak, 76000, 400, 76000, 84400,
         [](double f) { return 1.0 / (1.0 + std::pow((f - 80000) / 1000, 2)); },
         {{}, 80400, 79000, 40, 80800, 80840}, 11 + 46 + 9},
        // A flat curve never arms and never turns.
        {"flat", peak, 0, 10, 0, 100, [](double) { return 1.0; }, {{}, -1, -1, 0, 0, -1}, 11},
        // Falling at once after the arming: the step back stops at the floor.
        {"floor", peak, 0, 10, 0, 31, [](double f) { return f == 10 ? 2.0 : 1.0; }, {{}, 20, 0, 1, 30, 31}, 2 + 31 + 1},
        // No arming: the current's fall by more than a tenth turns it; the mark half a step on.
        {"drop", drop, 1.3, 0.05, 0.0, 1.8, [](double u) { return u < 1.49 ? 0.010 : 0.002; },
         {{}, 1.5, 1.425, 0.005, 1.525, 1.53}, 4 + 21 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SweepRun run = Sweep(c.rule, c.start, c.step, c.floor, c.end, c.reading);
        EXPECT_NEAR(run.turnAt, c.expected.turnAt, 1e-9);
        EXPECT_NEAR(run.backTo, c.expected.backTo, 1e-9);
        EXPECT_NEAR(run.fineStep, c.expected.fineStep, 1e-12);
        EXPECT_NEAR(run.mark, c.expected.mark, 1e-9);
        EXPECT_NEAR(run.afterFrom, c.expected.afterFrom, 1e-6);
        EXPECT_EQ(run.recorded.size(), c.points);
    }
}

// The previous reading is the first one until a reading is kept; a turning reading is not kept.
TEST(SweepRefinement, PreviousReadingIsTheLastKept)
{
    CSweepRefinement sweep({std::nullopt, {Direction::fall, 0.9}, 0.5, 1.5, 0.0, 0.005});
    sweep.Start(1.3, 0.05, 0.0);
    EXPECT_EQ(sweep.Previous(), CSweepRefinement::kNoPrevious);
    EXPECT_EQ(sweep.Take(0.010), CSweepRefinement::Then::record);
    EXPECT_EQ(sweep.Previous(), 0.010);
    EXPECT_EQ(sweep.Take(0.0095), CSweepRefinement::Then::record) << "a fall of 5 % does not turn it";
    EXPECT_EQ(sweep.Take(0.0085), CSweepRefinement::Then::steppedBack) << "10.5 % below the kept 0.0095";
    EXPECT_EQ(sweep.Previous(), 0.0095);
    EXPECT_NEAR(sweep.Position(), 1.3 - 0.075, 1e-12);
}

}  // namespace sweep_refinement_test
