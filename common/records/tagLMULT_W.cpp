// Defaults of the LF multimeter's live record.
#include "tagLMULT_W.h"

namespace halvorsk {

// Zeroes the record's ranges, modes, scan flags and readings; Init can do so again on a record in
// use.
tagLMULT_W::tagLMULT_W()
{
    Init();
}

void tagLMULT_W::Init()
{
    m_nRangeU = 0;
    m_nModeU = 0;
    m_nRangeI = 0;
    m_nModeI = 0;
    m_nKindU = 0;
    m_nKindI = 0;
    // By reference, so that the zero reaches the array itself.
    for (auto& v : m_bScan)
        v = 0;
    m_bWindowOn = 0;
    m_dU = 0.0;
    m_dI = 0.0;
    m_dFreqU = 0.0;
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_dFreqI = 0.0;
    m_dAux1 = 0.0;
    m_nStatusU = 0;
    m_nStatusI = 0;
    m_nAux3 = 0;
    m_nAux4 = 0;
}

}  // namespace halvorsk
