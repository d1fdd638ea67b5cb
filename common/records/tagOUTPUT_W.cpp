// Defaults of the outputs' live records.
#include "tagOUTPUT_W.h"

namespace halvorsk {

// Starts each output record with all its fields at zero by way of Init, which also serves to
// return a record in use to that state.
tagOUTPUT_W::tagOUTPUT_W()
{
    Init();
}

void tagOUTPUT_W::Init()
{
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_nAux3 = 0;
    m_bOn = 0;
    m_nAux4 = 0;
    m_bWindowOn = 0;
    m_dU = 0.0;
    m_dAux1 = 0.0;
    m_dFreq = 0.0;
    m_nAux5 = 0;
    m_nAux6 = 0;
    m_dAux2 = 0.0;
    m_dAux3 = 0.0;
    m_nAux7 = 0;
    m_nAux8 = 0;
    m_nAux9 = 0;
    m_nAux10 = 0;
}

}  // namespace halvorsk
