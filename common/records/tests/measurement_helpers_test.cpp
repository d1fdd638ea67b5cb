// The measurement helpers as tables of cases: time codes, range steps, level conversions,
// display rounding and prefixes, bits counted from 1, angles, sorting and graph axes.
#include "MeasurementHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace halvorsk {
namespace {

// Runs the measurement helpers over tables of inputs and compares what comes back with worked
// results. Each test stands alone: it builds its rows, calls free functions and shares no state
// with the next. Several helpers return a result and also rewrite arguments in place, so the loops
// copy a row's value into a local first and then check both. Values picked from a fixed set are
// compared exactly, while logarithms and scaled numbers mostly get a tolerance.
TEST(MeasurementTime, CodesIndexesAndTimes)
{
    // The index does not follow duration: 4 to 6 are shorter than 0. Most counts are the
    // milliseconds times 23.4375 rounded up, for instance 200 * 23.4375 = 4687.5 gives 4688. The
    // 33 ms row is off that rule, since 782 is about 33.4 ms.
    const struct {
        int index;
        long count;
        double ms;
    } table[] = {{0, 4688, 200},  {1, 11719, 500}, {2, 23438, 1000}, {3, 46875, 2000},
                 {4, 782, 33},    {5, 1172, 50},   {6, 2344, 100}};
    for (const auto& row : table) {
        EXPECT_EQ(GetkoefMetrLimit(row.index), row.count);
        EXPECT_EQ(GetiT(row.count), row.index);
        EXPECT_EQ(GetTime(row.count), row.ms);
    }
    // An index outside 0 to 6 falls back to the count of index 2.
    for (int index : {-1, 7, 9})
        EXPECT_EQ(GetkoefMetrLimit(index), 23438) << index;
    // For an unknown count the two lookups fall back to different rows: the index is 0, yet the
    // time is that of index 3.
    EXPECT_EQ(GetiT(1234), 0);
    EXPECT_EQ(GetTime(1234), 2000.0);
}

TEST(MeasurementTime, CheckTimeByFreq)
{
    // Both bounds start above 0.033 and are both pulled down to it, and the result 1 reports that.
    double fMin = 5.0, fMax = 6.0;
    EXPECT_EQ(CheckTimeByFreq(2, fMin, fMax, 1), 1);
    EXPECT_EQ(fMin, 0.033);
    EXPECT_EQ(fMax, 0.033);

    fMin = 0.01;
    fMax = 6.0;
    EXPECT_EQ(CheckTimeByFreq(3, fMin, fMax, 0), 0);
    EXPECT_EQ(fMin, 0.033);  // raised
    EXPECT_EQ(fMax, 6.0);    // already above

    // fMax still holds 6.0 from the call before. With 4 as first argument even 0.01, which was
    // raised a moment ago, is left alone.
    fMin = 0.01;
    EXPECT_EQ(CheckTimeByFreq(4, fMin, fMax, 1), 0);
    EXPECT_EQ(fMin, 0.01);
}

TEST(MeasurementRanges, CalcPredelAuto)
{
    // A range's limit is a base times ten to the range number, so with base 0.03 range 1 ends at
    // 0.3 and range 3 at 30. The value steps up only past the limit times a factor (0.32 stays,
    // 0.34 moves) and steps down once it fits the range below (29 leaves range 4 for 3). The gap
    // between the two thresholds keeps a value near a limit from switching back and forth.
    const struct {
        unsigned message;
        unsigned code;
        double value;
        int range;
        int result;
        int after;
    } cases[] = {
        {1204, 0, 0.14, 2, 1, 3},          // 0.14 > 0.1 * 1.3
        {1204, 1216, 0.12, 2, 0, 2},       // within
        {1204, 1215, 0.0005, 2, 1, 1},     // below 0.01
        {1204, 0, 0.0005, 1, 0, 1},        // lowest range
        {1204, 0, 500.0, 5, 0, 5},         // highest range
        {1154, 1216, 0.0005, 2, 0, 2},     // voltmeter starts at range 2
        {1154, 1216, 1.31, 3, 1, 4},
        {1154, 1216, 1.29, 3, 0, 3},
        {1154, 1215, 0.111, 1, 1, 2},      // ammeter: up factor 1.1
        {1154, 1215, 5.0, 2, 0, 2},
        {1174, 1216, 0.34, 1, 1, 2},       // base 0.03
        {1174, 1216, 0.32, 1, 0, 1},
        {1174, 1216, 29.0, 4, 1, 3},
        {1174, 1215, 0.09, 2, 1, 1},
        {1154, 999, 100.0, 1, 0, 1},       // no such pair
    };
    for (const auto& c : cases) {
        // The range is changed through a reference, so the const row needs a copy. The result says
        // whether it moved, and a call moves it by one at most.
        int range = c.range;
        EXPECT_EQ(CalcPredelAuto(c.message, c.value, range, c.code), c.result)
            << c.message << " " << c.code << " " << c.value;
        EXPECT_EQ(range, c.after) << c.message << " " << c.code << " " << c.value;
    }
}

TEST(LevelConversions, ConvertVTodB)
{
    // The square root of 0.6: the voltage that puts 0.001 W into 600 ohms, and so the zero point
    // of kinds 3 and 4.
    const double v0 = 0.7745966692414834;
    // Kind 2 is 20 * log10(U), kind 3 the same against v0, and kind 4 the power in b against 1 mW.
    // A zero b is floored at 1e-6, so 1 V gives 90 dB. Kind 5 also subtracts 10 * log10(b / d),
    // which is 0 for equal loads and 9.03 for 600 over 75. Kind 7 returns U unchanged.
    const struct {
        double U;
        int kind;
        double b, c, d;
        double expected;
    } cases[] = {
        {0.0, 2, 0, 0, 0, -120.0},   // the 1e-6 floor, not minus infinity
        {1.0, 2, 0, 0, 0, 0.0},
        {10.0, 2, 0, 0, 0, 20.0},
        {v0, 3, 0, 0, 0, 0.0},
        {v0 * 10, 3, 0, 0, 0, 20.0},
        {v0, 4, 600, 0, 0, 0.0},     // 1 mW into 600 ohms
        {1.0, 4, 0, 0, 0, 10.0 * std::log10(1.0 / 1e-6 / 0.001)},
        {2.0, 5, 1, 1, 1, 20.0 * std::log10(0.25)},
        {2.0, 5, 600, 1, 75, 20.0 * std::log10(0.25) - 10.0 * std::log10(8.0)},
        {3.5, 7, 0, 0, 0, 3.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ConvertVTodB(c.U, c.kind, c.b, c.c, c.d), c.expected, 1e-9) << c.kind;
    // The floor replaces negative numbers too, not just zero.
    EXPECT_EQ(CheckZero(-2.0, 1e-6), 1e-6);
    EXPECT_EQ(CheckZero(2.0, 1e-6), 2.0);
}

TEST(LevelConversions, ReCalcParamBothWays)
{
    const double v0 = 0.7745966692414834;
    EXPECT_DOUBLE_EQ(ReCalcParam_U_In_To(3.0, 0, 0, 600, 600), 3.0);
    // On load the voltage is divided by the two resistances: 3 * 600 / (600 + 600) = 1.5.
    EXPECT_DOUBLE_EQ(ReCalcParam_U_In_To(3.0, 0, 1, 600, 600), 1.5);
    EXPECT_NEAR(ReCalcParam_U_In_To(v0, 1, 0, 600, 600), 0.0, 1e-12);
    EXPECT_NEAR(ReCalcParam_U_In_To(v0, 2, 0, 600, 0), 0.0, 1e-12);
    // The same voltage gives eight times the power in 75 ohms as in 600, hence about 9.03 dB.
    EXPECT_NEAR(ReCalcParam_U_In_To(v0, 2, 0, 75, 0), 10.0 * std::log10(8.0), 1e-12);
    // Unit 3 passes the value through in both directions, even with the load flag set.
    EXPECT_EQ(ReCalcParam_U_In_To(3.0, 3, 1, 600, 600), 3.0);
    EXPECT_EQ(ReCalcParam_From_To_U(3.0, 3, 1, 600, 600), 3.0);
    // A zero load is held off by the same floor in every unit instead of giving NaN.
    EXPECT_TRUE(std::isfinite(ReCalcParam_U_In_To(1.0, 2, 1, 0, 0)));

    // Converting there and back must return the start value. Unequal resistances make a swapped
    // pair show up, and the tolerance scales with U because the inputs span three decades.
    for (int unit : {0, 1, 2}) {
        for (int onLoad : {0, 1}) {
            for (double U : {0.01, 0.5, 12.0}) {
                const double x = ReCalcParam_U_In_To(U, unit, onLoad, 150, 450);
                EXPECT_NEAR(ReCalcParam_From_To_U(x, unit, onLoad, 150, 450), U, U * 1e-12)
                    << unit << " " << onLoad << " " << U;
            }
        }
    }
}

TEST(DisplayHelpers, PrepareForIndicator)
{
    // The decimals are the digits left after those before the point, so 7 digits for 0.5 leave 6.
    // They are settled after rounding: 9.996 at two decimals becomes 10.00, which would need four
    // digits, so one decimal remains.
    const struct {
        int digits;
        double value;
        const char* decimals;
        double rounded;
    } cases[] = {
        {7, 0.5, "6", 0.5},
        {3, 0.05, "3", 0.05},        // 2 becomes 3 below 1
        {7, -0.5, "6", -0.5},
        {3, 123.456, "0", 123.0},
        {3, 1234.6, "0", 1235.0},    // never below 0
        {3, 9.996, "1", 10.0},       // rounding adds a digit before the point
        {3, 0.9996, "2", 1.0},       // and leaves the range below 1
        {5, 2.345678, "4", 2.3457},
    };
    for (const auto& c : cases) {
        // The old text must be replaced, not appended to, and the returned reference is the
        // caller's own string.
        std::string out = "x";
        double rounded = 0.0;
        EXPECT_EQ(&PrepareForIndicator(out, c.digits, c.value, rounded), &out);
        EXPECT_EQ(out, c.decimals) << c.digits << " " << c.value;
        EXPECT_DOUBLE_EQ(rounded, c.rounded) << c.digits << " " << c.value;
    }
}

TEST(DisplayHelpers, ConvertToAndCheckMinMax)
{
    // The prefix goes by absolute value, so -0.002 becomes -2 with "м". Zero takes the smallest
    // prefix, and no prefix is a single space, not an empty string.
    const struct {
        double value;
        double scaled;
        const char* prefix;
    } cases[] = {{0.0005, 500, "мк"}, {0.0, 0, "мк"},   {0.5, 500, "м"}, {-0.002, -2, "м"},
                 {5.0, 5, " "},       {1000.0, 1, "к"}, {2e6, 2, "М"},   {3e9, 3, "Г"}};
    for (const auto& c : cases) {
        double v = c.value;
        std::string prefix;
        ConvertTo(v, prefix);
        EXPECT_DOUBLE_EQ(v, c.scaled) << c.value;
        EXPECT_EQ(prefix, c.prefix) << c.value;
    }

    // Values are clamped to plus or minus 1e7, both in the argument and in the result.
    for (auto [in, out] : {std::pair{2e7, 1e7}, {-3e7, -1e7}, {5.0, 5.0}}) {
        double v = in;
        EXPECT_EQ(CheckMinMax(v), out);
        EXPECT_EQ(v, out);
    }
}

TEST(DisplayHelpers, NormirFazaEnds)
{
    // Whole turns keep their side: 720 ends at 360, but -360 ends at 0. So both ends of the range
    // are possible results.
    for (auto [in, out] : {std::pair{-30.0, 330.0}, {360.0, 360.0}, {720.0, 360.0}, {725.0, 5.0},
                           {-360.0, 0.0}, {0.0, 0.0}, {-725.0, 355.0}}) {
        EXPECT_DOUBLE_EQ(NormirFaza(in), out) << in;
    }
    // Stepping by 360 would never end on these.
    const double huge = NormirFaza(1e300);
    EXPECT_TRUE(huge >= 0.0 && huge <= 360.0);
    EXPECT_TRUE(std::isinf(NormirFaza(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(NormirFaza(std::nan(""))));
}

TEST(NumericChecks, SortAndFrequencyParameters)
{
    // Repeated, negative and zero values in unsorted order; the count is passed separately because
    // the array arrives as a pointer.
    double values[] = {5.0, -1.0, 3.0, 3.0, 9.5, 0.0, -7.25, 2.0, 3.0};
    SortDoubleMass(values, 9);
    EXPECT_TRUE(std::is_sorted(std::begin(values), std::end(values)));
    EXPECT_EQ(values[0], -7.25);
    EXPECT_EQ(values[8], 9.5);
    double one[] = {4.0};
    SortDoubleMass(one, 1);
    EXPECT_EQ(one[0], 4.0);

    // The start must lie strictly below the stop, and the step may equal the span (9 for 1 to 10)
    // but not exceed it. Zero and negative steps pass.
    const struct {
        double start, stop, step;
        int ok;
    } cases[] = {{1, 10, 0, 1}, {1, 10, 9, 1},  {1, 10, 9.5, 0},
                 {10, 1, 1, 0}, {1, 1, 0, 0},   {1, 10, -5, 1}};
    for (auto c : cases)
        EXPECT_EQ(CheckFreqParam(c.start, c.stop, c.step), c.ok) << c.start << " " << c.stop;
}

TEST(Bits, CountedFromOne)
{
    const uint32_t word = 0x80000001u;
    const struct {
        int n;
        int bit;
    } gets[] = {{1, 1}, {2, 0}, {31, 0}, {32, 1}, {0, 0}, {33, 0}, {-1, 0}};
    for (const auto& g : gets)
        EXPECT_EQ(GetBit(word, g.n), g.bit) << g.n;
    // All bits are set here, so a 0 can come only from the range check and not from a clear bit.
    EXPECT_EQ(GetBit(0xFFFFFFFFu, 0), 0);
    EXPECT_EQ(GetBit(0xFFFFFFFFu, 33), 0);

    uint32_t w = 0;
    EXPECT_EQ(SetBit(w, 1), 1);
    EXPECT_EQ(SetBit(w, 4), 9);
    // Bit 32 is the sign bit of the int result, so the expected word is cast to the same negative
    // number.
    EXPECT_EQ(SetBit(w, 32), static_cast<int>(0x80000009u));
    // A bit number outside 1 to 32 returns 0 and leaves the word as it was, which the last check
    // confirms.
    EXPECT_EQ(SetBit(w, 0), 0);
    EXPECT_EQ(SetBit(w, 33), 0);
    EXPECT_EQ(w, 0x80000009u);
}

TEST(GraphAxes, GridSteps)
{
    auto grid = [](short n, double a, double b) { return CountGrid(n, a, b); };
    // The series starts at 1e-6 in single precision, so an exact decade is just missed.
    const double f = static_cast<float>(1e-6);
    // Zero intervals would mean dividing by zero, so a fixed 0.1 comes back instead.
    EXPECT_EQ(grid(0, 0, 5), 0.1);
    EXPECT_EQ(grid(4, 0, 3.9), f * 1e6);  // need 0.975
    EXPECT_EQ(grid(4, 0, 4), f * 2e6);    // need 1, and 1e6 * f is below 1
    // Reversed bounds count as a span of 1. The step 2e5 * f falls just short of 0.2, so the next
    // one in the 1-2-5 series is taken.
    EXPECT_EQ(grid(5, 1, 0), f * 5e5);    // need 0.2
    EXPECT_EQ(grid(3, 0, 1e-9), f);
    EXPECT_EQ(grid(2, 0, std::nan("")), 0.1);  // would never end

    double v = 7.3;
    NormalizeMin(v, 2.0);
    EXPECT_EQ(v, 6.0);
    // Rounding goes down to a multiple of the step, not toward zero, so a negative minimum moves
    // further out.
    v = -7.3;
    NormalizeMin(v, 2.0);
    EXPECT_EQ(v, -8.0);
    v = 0.0;
    NormalizeMin(v, 3.0);
    EXPECT_EQ(v, 0.0);
    // The incoming maximum is ignored: it becomes the rounded minimum plus five steps, 6 + 5 * 2 =
    // 16.
    double min = 7.3, max = 0.0;
    NormalizeMinMax(min, max, 2.0, 5);
    EXPECT_EQ(min, 6.0);
    EXPECT_EQ(max, 16.0);
}

TEST(GraphAxes, CalculatGraphAxisAndStep)
{
    const double f = static_cast<float>(1e-6);
    short n = 3;
    double min = 0.0, max = 4.0;
    // Counts 4 to 10 over a span of 4: 9 steps of about 0.5 overshoot least.
    EXPECT_EQ(CalculatGraphAxisAndStep(n, min, max, 0, 0, 0, 0, 0), f * 5e5);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(min, 0.0);
    EXPECT_DOUBLE_EQ(max, 9 * f * 5e5);

    // Kind 1 widens the bounds to whole decades, 0.01 to 1000, and n becomes the number of
    // decades. The result is the n that was passed in.
    n = 7;
    min = 0.03;
    max = 250.0;
    EXPECT_EQ(CalculatGraphAxisAndStep(n, min, max, 1, 0, 0, 0, 0), 7.0);
    EXPECT_DOUBLE_EQ(min, 0.01);
    EXPECT_DOUBLE_EQ(max, 1000.0);
    EXPECT_EQ(n, 5);

    // Reversed bounds are swapped, and exact powers of ten stay where they are.
    n = 7;
    min = 100.0;
    max = 1.0;
    CalculatGraphAxisAndStep(n, min, max, 1, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(min, 1.0);
    EXPECT_DOUBLE_EQ(max, 100.0);
    EXPECT_EQ(n, 2);

    // Bounds that are not positive have no logarithm, so a small positive pair replaces them and n
    // drops to 1.
    n = 6;
    min = -1.0;
    max = -2.0;
    EXPECT_EQ(CalculatGraphAxisAndStep(n, min, max, 3, 0, 0, 0, 0), 6.0);
    EXPECT_EQ(min, 0.0001);
    EXPECT_EQ(max, 0.0002);
    EXPECT_EQ(n, 1);

    // Decibels: the bounds go outward to whole decibels of the level against half of U.
    n = 4;
    min = 1.0;
    max = 3.0;
    EXPECT_EQ(CalculatGraphAxisAndStep(n, min, max, 5, 2.0, 0, 1, 1), 4.0);
    // The new bounds are voltages, so they are converted back to see the whole decibels: 1.0 lay
    // at 20 * log10(0.25) = -12.04, which goes down to -13.
    EXPECT_NEAR(ConvertVTodB(2.0, 5, 1, min, 1), -13.0, 1e-9);
    EXPECT_NEAR(ConvertVTodB(2.0, 5, 1, max, 1), -2.0, 1e-9);
    EXPECT_EQ(n, 4);

    // An unknown kind changes nothing and returns n.
    n = 4;
    min = 1.0;
    max = 3.0;
    EXPECT_EQ(CalculatGraphAxisAndStep(n, min, max, 9, 0, 0, 0, 0), 4.0);
    EXPECT_EQ(min, 1.0);
    EXPECT_EQ(max, 3.0);
}

}  // namespace
}  // namespace halvorsk
