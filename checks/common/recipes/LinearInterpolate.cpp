// Linear interpolation between two points.
#include "LinearInterpolate.h"

#include "platform/text.h"

#include <cmath>
#include <limits>

// Solves the line for either axis: through (0, 0) and (10, 20), mode 0 at x = 5 stores and returns
// y = 10.
double LinearInterpolate(double* x, double* y, double* y1, double* x1, double* y2, double* x2, int mode)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (mode == 0) {
        if (*x2 == *x1)
            return nan;
        *y = *y1 + (*x - *x1) * (*y2 - *y1) / (*x2 - *x1);
        return *y;
    }
    if (*y2 == *y1)
        return nan;
    *x = *x1 + (*y - *y1) * (*x2 - *x1) / (*y2 - *y1);
    return *x;
}

std::string FormatResult(const char* format, double value)
{
    // Catches infinities as well as the NaN of a line without a solution.
    if (!std::isfinite(value))
        return "не опр.";
    return plat::Format(format, value);
}
