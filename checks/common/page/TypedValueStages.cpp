// The stages of a run that waits for typed values.
#include "TypedValueStages.h"

#include "CPP.h"

void CTypedValueStages::Start()
{
    m_nStage = 1;
    m_bPause = false;
    m_bUseReading = 0;
}

void CTypedValueStages::Stop()
{
    m_nStage = 0;
    m_bPause = false;
    m_bUseReading = 0;
}

void CTypedValueStages::Pause()
{
    m_bUseReading = 0;
    m_bPause = true;
}

void CTypedValueStages::OnNext(CPP& page)
{
    // The typed values are read before the stage moves on, then everything is shown again.
    page.UpdateDataGuarded(plat::TRUE);
    ++m_nStage;
    m_bPause = false;
    page.UpdateDataGuarded(plat::FALSE);
}

// If a result raises the stage past the last, that tick still returns false; the settling tick
// after it returns true.
bool CTypedValueStages::EndTick()
{
    if (m_bUseReading) {
        m_bUseReading = 0;
        return false;
    }
    m_bUseReading = 1;
    return m_nStage > m_nLastStage;
}
