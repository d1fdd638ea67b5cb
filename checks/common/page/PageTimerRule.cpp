// The page timer's period.
#include "PageTimerRule.h"

#include "MeasurementHelpers.h"
#include "PageRecords.h"

#include <algorithm>

// Works out a timer period in milliseconds. A fixed rule returns without reading the records;
// otherwise the largest code among the named meters is converted to a time and scaled.
unsigned CPageTimerRule::Period(const CPageRecords& records) const
{
    if (nMeter < 0)
        return nFixedMs;
    long code = records.MeasureTimeCode(nMeter);
    for (int other : {nOtherMeter, nThirdMeter})
        if (other >= 0)
            code = std::max(code, records.MeasureTimeCode(other));
    return unsigned(halvorsk::GetTime(code) * dFactor);
}
