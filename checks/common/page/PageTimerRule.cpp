// The page timer's period.
#include "PageTimerRule.h"

#include "MeasurementHelpers.h"
#include "PageRecords.h"

#include <algorithm>

unsigned CPageTimerRule::Period(const CPageRecords& records) const
{
    if (nMeter < 0)
        return nFixedMs;
    long code = records.MeasureTimeCode(nMeter);
    if (nOtherMeter >= 0)
        code = std::max(code, records.MeasureTimeCode(nOtherMeter));
    return unsigned(halvorsk::GetTime(code) * dFactor);
}
