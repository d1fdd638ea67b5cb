// Range stepping of the automatic ranging.
#include "AutoRangeStep.h"

#include <cmath>

// Moves at most one range per call. The gap between 0.1 and g of full scale, together with
// direction, keeps repeated calls from swinging between two ranges.
int NextAutoRange(const AutoRangeLimits& limits, double reading, int range, int& direction)
{
    const double fs = std::pow(10.0, range) * limits.f;
    if (reading > limits.g * fs && range < limits.highest && direction >= 0) {
        direction = 1;
        return range + 1;
    }
    if (reading < 0.1 * fs && range > limits.lowest && direction <= 0) {
        direction = -1;
        return range - 1;
    }
    return range;
}
