// Measurement helpers: time codes, range steps, level conversions, display and axis arithmetic.
#include "MeasurementHelpers.h"

#include "Rounding.h"
#include "ZemilMessages.h"
#include "platform/text.h"

#include <cmath>
#include <utility>

namespace halvorsk {

namespace {

// Measurement times by index: sample counts and milliseconds.
const long kTimeCount[7] = {4688, 11719, 23438, 46875, 782, 1172, 2344};
// Parallel to kTimeCount: index 0 pairs 4688 samples with 200 ms. The entries are not in ascending
// order, so lookups scan them.
const double kTimeMs[7] = {200, 500, 1000, 2000, 33, 50, 100};

// The frequency bounds each of the time indexes 0 to 3 needs.
const double kTimeFreqMin[4] = {0.033, 0.033, 0.033, 0.033};
const double kTimeFreqMax[4] = {0.033, 0.033, 0.033, 0.033};

// Range r of a meter covers up to 10^r * base.
struct RangeRule {
    unsigned message;
    unsigned code;  // 0: any code
    double base;
    // How far past the range's top a value must go before the range steps up.
    double up;
    int lowest;
    int highest;
};

// The first match wins, so a rule with code 0 must come after any rule for a specific code of the
// same message.
const RangeRule kRangeRules[] = {
    {UM_HFMULT, CMD_READ_I, 0.01, 1.1, 1, 2},  {UM_HFMULT, CMD_READ_U, 0.001, 1.3, 2, 5},
    {UM_LFMULT, CMD_READ_I, 0.01, 1.1, 1, 2},  {UM_LFMULT, CMD_READ_U, 0.03, 1.1, 1, 4},
    {UM_SELV, 0, 0.001, 1.3, 1, 5},
};

const double kVRef = 0.7745966692414834;  // 0 dB: 1 mW into 600 ohms
const double kFloor = 1e-6;

const RangeRule* FindRangeRule(unsigned message, unsigned code)
{
    for (const auto& rule : kRangeRules) {
        if (rule.message == message && (rule.code == 0 || rule.code == code))
            return &rule;
    }
    return nullptr;
}

// Digits before the decimal point of |value| ("0.5" has one).
int IntegerDigits(double value)
{
    int digits = 1;
    // The cap ends the loop for an infinite value, which division by ten never reduces; finite
    // doubles stay well below 400 digits.
    for (double x = std::fabs(value); x >= 10.0 && digits < 400; x /= 10.0)
        ++digits;
    return digits;
}

int IndicatorDecimals(int digits, double value)
{
    int decimals = digits - IntegerDigits(value);
    if (decimals < 0)
        decimals = 0;
    if (decimals == 2 && std::fabs(value) < 1.0)
        decimals = 3;
    return decimals;
}

// The level whose ConvertVTodB kind 5 is dB, for the same U, b and d.
double LevelOfdB(double dB, double U, double b, double d)
{
    // Solves kind 5 for its c argument, with U floored the same way so that the two cancel out.
    return 2.0 * CheckZero(U, kFloor) * std::pow(10.0, (dB + 10.0 * std::log10(b / d)) / 20.0);
}

}  // namespace

// An index outside the table gives the count of index 2, 23438.
long GetkoefMetrLimit(int index)
{
    return index >= 0 && index < 7 ? kTimeCount[index] : kTimeCount[2];
}

// An unknown count gives 0, the same answer as 4688.
int GetiT(long count)
{
    for (int i = 0; i < 7; ++i) {
        if (kTimeCount[i] == count)
            return i;
    }
    return 0;
}

// An unknown count gives 2000 ms, the time of index 3, while GetiT gives index 0 for it.
double GetTime(long count)
{
    for (int i = 0; i < 7; ++i) {
        if (kTimeCount[i] == count)
            return kTimeMs[i];
    }
    return 2000.0;
}

// With set nonzero, hands out the bounds and returns 1. Otherwise it raises either limit that lies
// below its bound and returns 0, as it does for an index without bounds.
int CheckTimeByFreq(const int& index, double& fMin, double& fMax, int set)
{
    if (index < 0 || index > 3)
        return 0;
    if (set) {
        fMin = kTimeFreqMin[index];
        fMax = kTimeFreqMax[index];
        return 1;
    }
    if (fMin < kTimeFreqMin[index])
        fMin = kTimeFreqMin[index];
    if (fMax < kTimeFreqMax[index])
        fMax = kTimeFreqMax[index];
    return 0;
}

// Moves the range by at most one step and returns 1 if it moved, so a distant value takes several
// calls. For UM_SELV in range 2 the top is 0.1: 0.14 exceeds 0.13 and steps up, 0.009 is under
// 0.01 and steps down. The next range steps down only below this range's top, so a value near the
// border does not flip back and forth.
int CalcPredelAuto(unsigned message, double value, int& range, unsigned code)
{
    const RangeRule* rule = FindRangeRule(message, code);
    if (!rule)
        return 0;
    const double top = std::pow(10.0, range) * rule->base;
    if (value > top * rule->up && range < rule->highest) {
        ++range;
        return 1;
    }
    if (value < top * 0.1 && range > rule->lowest) {
        --range;
        return 1;
    }
    return 0;
}

double CheckZero(double x, double floor)
{
    // Zero, negative and NaN inputs all give the floor, which keeps logarithms and divisions
    // finite.
    return x > floor ? x : floor;
}

double ConvertVTodB(double U, int kind, double b, double c, double d)
{
    const double u = CheckZero(U, kFloor);
    switch (kind) {
    case 2:
        return 20.0 * std::log10(u);
    case 3:
        return 20.0 * std::log10(u / kVRef);
    case 4:
        // Power in resistance b relative to 1 mW: kVRef across 600 gives 0 dB.
        return 10.0 * std::log10(u * u / CheckZero(b, kFloor) / 0.001);
    case 5:
        // Only U is floored here; c, b and d must be positive for the logarithms.
        return 20.0 * std::log10(c / (2.0 * u)) - 10.0 * std::log10(b / d);
    default:
        return U;
    }
}

// Applies the divider R1 / (R1 + R2) first and converts the unit afterwards; the inverse below
// must undo them in the opposite order. An unknown unit returns U untouched.
double ReCalcParam_U_In_To(double U, int unit, int onLoad, double R1, double R2)
{
    if (unit < 0 || unit > 2)
        return U;
    // Unit 2 takes the same guard against a zero sum as units 0 and 1.
    if (onLoad == 1)
        U = U * R1 / CheckZero(R1 + R2, kFloor);
    if (unit == 0)
        return U;
    const double dB = 20.0 * std::log10(CheckZero(U, kFloor) / kVRef);
    if (unit == 1)
        return dB;
    // Refers the level to 1 mW in R1 instead of 600 ohms: 75 ohms adds 9.03 dB.
    return dB + 10.0 * std::log10(600.0 / CheckZero(R1, kFloor));
}

double ReCalcParam_From_To_U(double x, int unit, int onLoad, double R1, double R2)
{
    double U;
    switch (unit) {
    case 0:
        U = x;
        break;
    case 1:
        U = std::pow(10.0, x / 20.0) * kVRef;
        break;
    case 2:
        U = std::pow(10.0, (x - 10.0 * std::log10(600.0 / CheckZero(R1, kFloor))) / 20.0) * kVRef;
        break;
    default:
        return x;
    }
    // Undoes the divider last: 0 dB in unit 1 with R1 = R2 gives 0.7746, then 1.549.
    if (onLoad == 1)
        U *= (R1 + R2) / CheckZero(R1, kFloor);
    return U;
}

std::string& PrepareForIndicator(std::string& out, int digits, double value, double& rounded)
{
    rounded = tessaprim::dRound(value, IndicatorDecimals(digits, value));
    // Rounding may add a digit before the point (9.995 becomes 10.00).
    out = plat::Format("%1i", IndicatorDecimals(digits, rounded));
    return out;
}

// Scales value in place, so 0.0005 becomes 500 with "мк". The sign is kept, and zero takes "мк"
// too.
void ConvertTo(double& value, std::string& prefix)
{
    const double a = std::fabs(value);
    if (a < 0.001) {
        value *= 1e6;
        prefix = "мк";
    } else if (a < 1.0) {
        value *= 1000.0;
        prefix = "м";
    } else if (a < 1000.0) {
        prefix = " ";
    } else if (a < 1e6) {
        value /= 1000.0;
        prefix = "к";
    } else if (a < 1e9) {
        value /= 1e6;
        prefix = "М";
    } else {
        value /= 1e9;
        prefix = "Г";
    }
}

double CheckMinMax(double& v)
{
    if (v > 1e7)
        v = 1e7;
    else if (v < -1e7)
        v = -1e7;
    return v;
}

// Brings the angle into 0 to 360 with both ends kept: -90 becomes 270, while 360 stays 360.
double NormirFaza(double angle)
{
    // Stepping by 360 would never end on an infinite angle, nor on one so large that 360 is
    // below its precision: those are reduced first.
    if (!std::isfinite(angle))
        return angle;
    // Limits the loops below to about ten thousand turns; fmod keeps the sign, so they still
    // handle a negative remainder.
    if (std::fabs(angle) > 3.6e6)
        angle = std::fmod(angle, 360.0);
    while (angle < 0.0)
        angle += 360.0;
    while (angle > 360.0)
        angle -= 360.0;
    return angle;
}

// A Shell sort, ascending and in place: 7 values are passed over with gaps 3 and 1. A count of 0
// or 1 leaves the array alone.
void SortDoubleMass(double* values, int count)
{
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < count; ++i) {
            const double v = values[i];
            int j = i;
            for (; j >= gap && values[j - gap] > v; j -= gap)
                values[j] = values[j - gap];
            values[j] = v;
        }
    }
}

// A step of zero or less is accepted, as is one equal to the whole span; the arguments are not
// changed.
int CheckFreqParam(double& start, double& stop, double& step)
{
    return stop > start && (step <= 0.0 || step <= stop - start) ? 1 : 0;
}

// Bits are numbered from 1, the lowest: bit 3 of 4 is set. Outside 1 to 32 the answer is 0, like a
// clear bit.
int GetBit(const uint32_t& word, int n)
{
    if (n < 1 || n > 32)
        return 0;
    return (word >> (n - 1)) & 1u;
}

int SetBit(uint32_t& word, int n)
{
    if (n < 1 || n > 32)
        return 0;
    word |= 1u << (n - 1);
    // The new word as a signed number, hence negative once bit 32 is set.
    return static_cast<int>(word);
}

// The smallest step of the 1, 2, 5 series with which n steps cover the span: a span of 1 in 4
// steps needs 0.25 and gets 0.5.
double CountGrid(const short& n, double& a, double& b)
{
    if (n == 0)
        return 0.1;
    const double need = std::fabs(a - b) / n;
    // No step covers an infinite or undefined span: the search would never end.
    if (!std::isfinite(need))
        return 0.1;
    // As a float this is slightly below 1e-6, so a need of exactly 0.2 passes over the 0.2 step
    // and takes 0.5.
    const double first = static_cast<float>(1e-6);
    const double mantissa[3] = {1.0, 2.0, 5.0};
    for (double decade = 1.0;; decade *= 10.0) {
        for (double m : mantissa) {
            const double step = first * (m * decade);
            if (step >= need)
                return step;
        }
    }
}

void NormalizeMin(double& v, const double& step)
{
    if (v != 0.0)
        v = std::floor(v / step) * step;
}

void NormalizeMinMax(double& min, double& max, const double& step, const short& n)
{
    min = std::floor(min / step) * step;
    // Computed from the lowered min; the old max is not read.
    max = min + n * step;
}

double CalculatGraphAxisAndStep(short& n, double& min, double& max, int kind, double U,
                                double unused, double b, double d)
{
    // For nonzero kinds the return value is the caller's n, not a step.
    const double incoming = n;
    if (kind == 0) {
        short best = 4;
        double bestStep = 0.0;
        double bestExcess = 0.0;
        for (short count = 4; count <= 10; ++count) {
            const double step = CountGrid(count, min, max);
            const double excess = count * step - std::fabs(max - min);
            // The first count seeds the choice, and a tie keeps the smaller count. For 0 to 1.1,
            // six steps of 0.2 exceed the span by just 0.1 and win.
            if (count == 4 || excess < bestExcess) {
                best = count;
                bestStep = step;
                bestExcess = excess;
            }
        }
        n = best;
        NormalizeMinMax(min, max, bestStep, n);
        return bestStep;
    }
    if (kind >= 1 && kind <= 4) {
        // Both limits must be positive before the logarithms, and kept apart so that the axis has
        // a width.
        if (min < 0.0001)
            min = 0.0001;
        if (max < 0.0001)
            max = 0.0001;
        if (min > max)
            std::swap(min, max);
        if (max - min < 0.0001)
            max = min + 0.0001;
        if (kind == 1) {
            const double low = std::floor(std::log10(min));
            const double high = std::ceil(std::log10(max));
            min = std::pow(10.0, low);
            max = std::pow(10.0, high);
            // One division per decade: 0.02 to 300 becomes 0.01 to 1000 with n = 5.
            n = static_cast<short>(high - low);
        } else {
            n = 1;
        }
        return incoming;
    }
    if (kind == 5) {
        // Rounds outward to whole dB, then back to a level: with U = 1 and b = d, 0.5 is -12.04
        // dB, becomes -13 and returns as 0.448. The old limit goes in as argument c and must be
        // positive.
        min = LevelOfdB(std::floor(ConvertVTodB(U, 5, b, min, d)), U, b, d);
        max = LevelOfdB(std::ceil(ConvertVTodB(U, 5, b, max, d)), U, b, d);
    }
    return incoming;
}

}  // namespace halvorsk
