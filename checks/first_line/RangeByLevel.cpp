// CRangeByLevel: the range whose open interval holds the level.
#include "RangeByLevel.h"

int CRangeByLevel::Of(double level) const
{
    for (size_t k = 0; k < ranges.size() && k + 1 < bounds.size(); ++k)
        if (level > bounds[k] && level < bounds[k + 1])
            return ranges[k];
    return nOther;
}
