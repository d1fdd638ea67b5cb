// Helpers for values shown to or typed by the user: comparison to a number of decimals,
// decimals to show, scaling by thousands, and checking a typed value against its range.
#pragma once

#include <string>

class QWidget;

namespace tessaprim {

// 1 when a and b agree in their first n decimals (n from 1 to 9; else in their whole parts),
// compared truncated, not rounded.
int IsEqual(double a, double b, int n);
// Decimals for showing the value: 5 below 0.0001 down to 0 from 1 on.
int Getprecision(double v);
// A value of 1000 or more is divided by 1000 and scaled set to 1; else scaled is 0.
void CheckVariableOnExcess1000(double& v, int& scaled);
// A value in thousand-steps (exponent -2 to 2, one step less for unit 3) brought to the base
// unit; the exponent becomes 0.
double NormalizeValue(double& v, int& exponent, int unit);
// 1 when min <= value <= max; otherwise tells the user the range, moves the focus to the given
// window (when there is one) and returns 0.
int CheckVariableOnEntryInARange(double value, double min, double max, std::string name,
                                 QWidget* focus);

// The number as the Windows run time's _gcvt wrote it, as users saw ranges: that many
// significant digits, fixed form for exponents -1 to digits - 1 (trailing zeros dropped, the
// point kept: 100.), else exponential with three exponent digits (5.e-002).
std::string Gcvt(double value, int digits);

}  // namespace tessaprim
