// The piecewise-linear calibration curve of the meters: raw readings at the knots map to their
// nominal values; a reading below the first knot is 0, one above the last is extrapolated.
#pragma once

// A reading that has no value.
constexpr double kNoReading = -9999.0;

// The nominal value of raw v on the curve through (x[k], y[k]), k = 0..n-1 (n >= 2). A reading
// that falls into an interval of zero width has no value: kNoReading.
double PiecewiseLinear(const double* x, const double* y, int n, double v);
