// The start of a wizard run: the plug-in's start values, the measuring time kept; the range of
// a table run.
#include "MeasureSettings.h"

namespace measurement {

void CMeasureSettings::SetStartValues(const CMeasureSettings& start)
{
    const int timeIndex = m_nTimeIndex;
    *this = start;
    m_arrFreqTable.clear();
    m_nTimeIndex = timeIndex;
}

void CMeasureSettings::TakeTableRange()
{
    if (m_nProcedure == procedureTable && !m_arrFreqTable.empty()) {
        m_dFreqStart = m_arrFreqTable.front();
        m_dFreqStop = m_arrFreqTable.back();
    }
}

}  // namespace measurement
