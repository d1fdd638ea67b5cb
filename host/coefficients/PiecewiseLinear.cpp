// The piecewise-linear calibration curve of the meters.
#include "PiecewiseLinear.h"

// Scans for the interval that holds v, which needs ascending knots, and interpolates there. The
// scan stops at the last interval, whose slope also serves readings beyond it.
double PiecewiseLinear(const double* x, const double* y, int n, double v)
{
    if (v < x[0])
        return 0.0;
    int k = 0;
    while (k < n - 2 && !(v < x[k + 1]))
        ++k;
    const double width = x[k + 1] - x[k];
    if (width == 0.0)
        return kNoReading;
    return y[k] + (v - x[k]) * (y[k + 1] - y[k]) / width;
}
