// Rounding of numbers for display and scales: halves away from zero, saturating conversions,
// rounding to a step or to significant digits, and the 1-2-5 scale step.
#pragma once

#include <cstdint>

namespace tessaprim {

// The value formatted with that many decimals ("%.*lf") and read back.
double dRound(double value, int decimals);

// Nearest integer, halves away from zero, saturating at the int limits (NaN gives 0).
int round(double value);
int round(float value);
// As round, saturating at 32767 and -32768.
int roundshort(double value);

// Truncation toward zero, saturating at the int limits (NaN gives 0).
int TruncToInt(double value);

// The value rounded to a multiple of the step, halves away from zero; a step of 0 or below
// leaves the value as it is.
int DivRound(int value, int step);
// The same in tenths of the value (a step of 0 or below gives the value truncated).
int DivRound(double value, int step);
// The value rounded to a multiple of the step; a value smaller than the step becomes one step.
double dDivRound(double value, double step);
// The value rounded to that many significant decimal digits (0 digits: unchanged).
double dDivRoundDegree(double value, double digits);

// Conversion to float keeping the magnitude between 1e-35 and 1e35.
float DoubleToFloat(double value);

// A step of the 1-2-5 series (from 0.0002 up) for which value / step rounds to a count from
// lowest to highest; the value becomes count * step. Without such a step: 1.0, value unchanged.
double AccDSPace(double& value, uint8_t lowest, uint8_t highest);

}  // namespace tessaprim
