// The attenuation of two powers.
#include "PowerAttenuation.h"

#include <cmath>
#include <limits>

// Turns a power ratio into decibels, 100 to 1 giving 20; the negated test also catches NaN.
double PowerAttenuation(double sent, double received)
{
    if (!(sent > 0.0 && received > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return 10.0 * std::log10(sent / received);
}
