// Rounding of numbers for display and scales.
#include "Rounding.h"
#include "StringHelpers.h"

#include "platform/text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tessaprim {

namespace {

// Rounds halves away from zero, saturating at the limits given.
int RoundSaturating(double value, double limit, int highest, int lowest)
{
    // NaN fails each comparison below and would reach the cast, whose result is then undefined.
    if (std::isnan(value))
        return 0;
    // Must precede the cast, since converting a double outside the int range is undefined.
    if (std::fabs(value) > limit)
        return value > 0 ? highest : lowest;
    int whole = static_cast<int>(value);
    // For 2.5 the cast gives 2 and drops 0.5, so the result is 3; -2.5 gives -3. Testing the
    // dropped part, rather than adding 0.5 first, keeps 0.49999999999999994 at 0.
    double dropped = value - whole;
    if (dropped >= 0.5)
        ++whole;
    else if (dropped <= -0.5)
        --whole;
    return whole;
}

int SaturateToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The magnitude rounded to a multiple of the step: a remainder of half the step or more goes up.
int64_t RoundMagnitudeToStep(int64_t magnitude, int64_t step)
{
    int64_t quotient = magnitude / step;
    int64_t remainder = magnitude % step;
    // With step 5 the half is 2 in integers: 12 leaves 2, and 3 > 2 keeps 10, while 13 leaves 3,
    // and 2 > 2 fails, giving 15.
    return step - remainder > step / 2 ? quotient * step : (quotient + 1) * step;
}

int64_t DivRoundWide(int64_t value, int64_t step)
{
    // Rounding the magnitude and restoring the sign sends halves away from zero: -15 with step 10
    // gives -20. In 64 bits even the lowest int can be negated.
    int64_t rounded = RoundMagnitudeToStep(value < 0 ? -value : value, step);
    return value < 0 ? -rounded : rounded;
}

}  // namespace

double dRound(double value, int decimals)
{
    // Going through decimal text yields the double nearest to the printed digits, which a multiply
    // and divide by a power of ten need not do.
    return StrD(plat::Format("%.*lf", decimals, value).c_str());
}

int round(double value)
{
    return RoundSaturating(value, 2147483647.0, std::numeric_limits<int>::max(),
                           std::numeric_limits<int>::min());
}

int round(float value)
{
    return round(static_cast<double>(value));
}

int roundshort(double value)
{
    return RoundSaturating(value, 32767.0, 32767, -32768);
}

int TruncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int DivRound(int value, int step)
{
    if (step <= 0)
        return value;
    // Rounding up can leave the int range: 2147483647 with step 10 becomes 2147483650 and is
    // clamped back.
    return SaturateToInt(DivRoundWide(value, step));
}

int DivRound(double value, int step)
{
    if (step <= 0)
        return TruncToInt(value);
    // Scaling both by ten lets the first decimal decide: 12.5 with step 5 is 125 against 50 and
    // gives 15, while 12.49 is cut to 124 and gives 10.
    return SaturateToInt(DivRoundWide(TruncToInt(value * 10.0), int64_t{step} * 10) / 10);
}

double dDivRound(double value, double step)
{
    // The lower bound on the step keeps the division away from zero. For 7.3 and step 2, 3.65
    // rounds to 4 and the result is 8.
    if (std::fabs(step) < std::fabs(value) && std::fabs(step) > 1e-8)
        return round(value / step) * step;
    if (std::fabs(value) < 1e-8)
        return 0.0;
    // A value no larger than the step takes one whole step with its own sign: -0.3 with step 2
    // gives -2.
    return value < 0 ? -std::fabs(step) : std::fabs(step);
}

double dDivRoundDegree(double value, double digits)
{
    if (digits == 0.0)
        return value;
    // For 1234 and 2 digits the logarithm 3.09 goes up to 4, the step is 10^2 and the result 1200.
    // A value of 0 makes the step 0, and dDivRound then returns 0.
    return dDivRound(value, std::pow(10.0, std::ceil(std::log10(std::fabs(value))) - digits));
}

float DoubleToFloat(double value)
{
    double magnitude = std::fabs(value);
    if (magnitude > 1e35)
        return value < 0 ? -1e35f : 1e35f;
    if (magnitude >= 1e-35)
        return static_cast<float>(value);
    // Zero lands here too and becomes 1e-35, so the result is never 0.
    return value < 0 ? -1e-35f : 1e-35f;
}

// Tries growing steps and takes the first whose count fits, which is the finest fitting one. For
// 47 with a window of 4 to 10, step 2 gives 24, too many, and step 5 gives 9, so value becomes 45
// and 5 is returned.
double AccDSPace(double& value, uint8_t lowest, uint8_t highest)
{
    if (std::fabs(value) < 1e-6)
        return 1.0;
    // The loop advances before it tests, so the first step tried is 2e-4, followed by 5e-4 and
    // 1e-3.
    int mantissa = 1;
    int exponent = -4;
    for (;;) {
        if (mantissa == 5) {
            mantissa = 1;
            ++exponent;
        } else {
            mantissa = mantissa == 1 ? 2 : 5;
        }
        double step = mantissa;
        for (int i = 0; i < std::abs(exponent); ++i)
            step = exponent > 0 ? step * 10.0 : step / 10.0;
        double ratio = value / step;
        int count = ratio > 2147483647.0 ? std::numeric_limits<int>::max() : round(ratio);
        if (count >= lowest && count <= highest) {
            value = count * step;
            return step;
        }
        // Counts only shrink toward zero as the step grows: below the window, no step can reach it.
        if (count >= 0 && count < lowest)
            return 1.0;
    }
}

}  // namespace tessaprim
