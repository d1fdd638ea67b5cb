// The straight line through two points of a characteristic, and the text of a computed result
// that has no defined value.
#pragma once

#include <string>

// Mode 0: y on the line at x, stored into *y; mode 1: x at y, stored into *x. Two points with
// the same abscissa (mode 0) or ordinate (mode 1) define no such value: the result is NaN and
// nothing is stored.
double LinearInterpolate(double* x, double* y, double* y1, double* x1, double* y2, double* x2, int mode);

// The value in the printf format, or "не опр." when it is no finite number.
std::string FormatResult(const char* format, double value);
