// CRangeByLevel: the range whose open interval holds the level.
#include "RangeByLevel.h"

// The first matching interval wins. With bounds {0, 1, 10} and ranges {3, 4}, 0.5 gives 3, while 1
// gives nOther.
int CRangeByLevel::Of(double level) const
{
    for (size_t k = 0; k < ranges.size() && k + 1 < bounds.size(); ++k)
        if (level > bounds[k] && level < bounds[k + 1])
            return ranges[k];
    return nOther;
}

// Only the upper bound is tested, so a reading below the interval still holds.
bool CRangeByLevel::Holds(int range, double level) const
{
    if (range == nOther)
        return !bounds.empty() && level < bounds.front();
    for (size_t k = 0; k < ranges.size() && k + 1 < bounds.size(); ++k)
        if (ranges[k] == range)
            return level < bounds[k + 1];
    return false;
}
