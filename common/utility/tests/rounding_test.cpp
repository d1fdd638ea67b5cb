// Rounding: halves away from zero, saturation, steps, significant digits and the 1-2-5 scale.
#include "Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace tessaprim;

TEST(Rounding, RoundHalvesAwayFromZeroAndSaturates)
{
    struct Case { double value; int expected; };
    // The value is rounded before it meets the limits: 2147483646.5 becomes exactly the largest
    // int, and -2147483647.6 exactly the smallest. Anything beyond them stops at the limit, and
    // NaN gives 0.
    const Case cases[] = {
        {2.5, 3}, {-2.5, -3}, {-0.7, -1}, {0.49, 0}, {-0.5, -1}, {0.5, 1}, {-0.49, 0},
        {2147483646.5, 2147483647}, {2147483647.0, 2147483647}, {3e9, 2147483647},
        {-3e9, std::numeric_limits<int>::min()}, {-2147483647.6, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
    };
    // The qualified name is needed because <cmath> can also declare a global round, which would
    // make a plain call ambiguous.
    for (const Case& c : cases)
        EXPECT_EQ(tessaprim::round(c.value), c.expected) << c.value;
    EXPECT_EQ(tessaprim::round(2.5f), 3);
    EXPECT_EQ(roundshort(40000.0), 32767);
    EXPECT_EQ(roundshort(-40000.0), -32768);
    EXPECT_EQ(roundshort(-32767.5), -32768);
    EXPECT_EQ(roundshort(12.5), 13);
}

TEST(Rounding, DRoundFormatsAndReadsBack)
{
    EXPECT_DOUBLE_EQ(dRound(2.345678, 3), 2.346);
    EXPECT_DOUBLE_EQ(dRound(2.3456789, -1), 2.345679);  // printf's default of six decimals
    EXPECT_DOUBLE_EQ(dRound(-1.25, 0), -1.0);            // printf rounds half to even
    // Going through text avoids the int range, so a value this large comes back unchanged instead
    // of saturating.
    EXPECT_DOUBLE_EQ(dRound(1e20, 2), 1e20);
}

TEST(Rounding, DivRoundToAMultipleOfTheStep)
{
    struct Case { int value; int step; int expected; };
    // 14 / 4 is 3.5, a half, and goes up to 4 steps, 16. The largest int with step 10 would become
    // 2147483650, so it stays at the limit. A step of zero or less leaves the value as it is.
    const Case cases[] = {
        {14, 4, 16}, {17, 5, 15}, {-18, 5, -20}, {-17, 5, -15}, {0, 5, 0}, {15, 5, 15},
        {std::numeric_limits<int>::max(), 10, std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min(), 3, std::numeric_limits<int>::min()},
        {17, 0, 17}, {17, -5, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DivRound(c.value, c.step), c.expected) << c.value << " step " << c.step;

    struct DoubleCase { double value; int step; int expected; };
    // Here a step of 0 drops the fraction, so 3.7 gives 3. For 1e12 the result is a tenth of the
    // largest int, 214748364.7, taken to the nearest multiple of 5.
    const DoubleCase tenths[] = {
        {12.5, 5, 15}, {12.4, 5, 10}, {-12.5, 5, -15}, {12.49, 5, 10}, {0.05, 1, 0}, {0.5, 1, 1},
        {1e12, 5, 214748365}, {3.7, 0, 3},
    };
    for (const DoubleCase& c : tenths)
        EXPECT_EQ(DivRound(c.value, c.step), c.expected) << c.value << " step " << c.step;
}

TEST(Rounding, DDivRoundNeverRoundsToZero)
{
    struct Case { double value; double step; double expected; };
    // 0.3 would round to no steps at all, so it is moved out to one full step with its sign kept.
    // Only a value as tiny as 1e-9 counts as zero. A negative step acts by its size, and a step of
    // 0 gives 0.
    const Case cases[] = {
        {0.3, 1.0, 1.0}, {-0.3, 1.0, -1.0}, {1e-9, 1.0, 0.0}, {7.4, 0.5, 7.5}, {-7.4, 0.5, -7.5},
        {0.3, -1.0, 1.0}, {5.0, 0.0, 0.0}, {2.0, 2.0, 2.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(dDivRound(c.value, c.step), c.expected) << c.value << " step " << c.step;
}

TEST(Rounding, DDivRoundDegreeKeepsSignificantDigits)
{
    struct Case { double value; double digits; double expected; };
    // The step follows from the value's magnitude: 1234 with 2 digits uses 100 and gives 1200,
    // while 0.012345 with 3 digits uses 0.0001. With 0 digits the value is returned unrounded.
    const Case cases[] = {
        {1234.0, 2, 1200.0}, {1000.0, 2, 1000.0}, {1049.0, 2, 1000.0}, {0.012345, 3, 0.0123},
        {-5678.0, 1, -6000.0}, {0.0, 3, 0.0}, {3.14159, 0, 3.14159},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(dDivRoundDegree(c.value, c.digits), c.expected, 1e-12) << c.value;
}

TEST(Rounding, DoubleToFloatKeepsTheMagnitudeInRange)
{
    // Zero becomes the smallest positive magnitude, so the result is never 0.
    EXPECT_EQ(DoubleToFloat(0.0), 1e-35f);
    EXPECT_EQ(DoubleToFloat(-1e40), -1e35f);
    EXPECT_EQ(DoubleToFloat(1e40), 1e35f);
    EXPECT_EQ(DoubleToFloat(-1e-40), -1e-35f);
    EXPECT_EQ(DoubleToFloat(1e-35), 1e-35f);
    EXPECT_EQ(DoubleToFloat(-2.5), -2.5f);
}

TEST(Rounding, AccDSpaceChoosesTheFirstStepThatFitsTheWindow)
{
    struct Case { double value; uint8_t lowest, highest; double step, valueAfter; };
    // The window limits how many steps the rounded value may span, and smaller steps win. For 1.0
    // and 5 to 10, both 0.1 (10 steps) and 0.2 (5 steps) would do, and 0.1 is chosen. For 350 and
    // 2 to 4, a step of 50 gives 7, too many, while 100 gives 3.5, rounded to 4, so the value
    // becomes 400.
    const Case cases[] = {
        {1.0, 5, 10, 0.1, 1.0},
        {7.3, 1, 9, 1.0, 7.0},
        {0.0000005, 1, 9, 1.0, 0.0000005},  // too small: the value stays
        {0.00083, 1, 5, 0.0002, 0.0008},
        {350.0, 2, 4, 100.0, 400.0},
    };
    for (const Case& c : cases) {
        // The call overwrites its argument with the rounded value, hence the copy.
        double value = c.value;
        EXPECT_DOUBLE_EQ(AccDSPace(value, c.lowest, c.highest), c.step) << c.value;
        EXPECT_NEAR(value, c.valueAfter, 1e-12) << c.value;
    }
}

TEST(Rounding, AccDSpaceEndsWhenNoStepFits)
{
    // Negative values, a window no step can hit, an empty window: 1.0 and the value kept.
    struct Case { double value; uint8_t lowest, highest; };
    // For 7.0 and exactly 3 steps, a step of 2 gives 4 and a step of 5 gives 1, so the search
    // passes over the window.
    const Case cases[] = {
        {-3.0, 1, 9}, {7.0, 3, 3}, {3.0, 9, 1}, {std::nan(""), 1, 9},
        {std::numeric_limits<double>::infinity(), 1, 9},
    };
    for (const Case& c : cases) {
        double value = c.value;
        EXPECT_DOUBLE_EQ(AccDSPace(value, c.lowest, c.highest), 1.0) << c.value;
        // NaN compares unequal even to itself, so only its step can be checked.
        if (!std::isnan(c.value)) {
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace
