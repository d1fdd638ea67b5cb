// The start of a wizard run: the plug-in's start values, the measuring time kept.
#include "MeasureSettings.h"

namespace measurement {

void CMeasureSettings::SetStartValues(const CMeasureSettings& start)
{
    const int timeIndex = m_nTimeIndex;
    *this = start;
    m_arrFreqTable.clear();
    m_nTimeIndex = timeIndex;
}

}  // namespace measurement
