// Defaults of the binary inputs' and relay outputs' live record.
#include "tagDIGINOUT_W.h"

namespace halvorsk {

tagDIGINOUT_W::tagDIGINOUT_W()
{
    Init();
}

void tagDIGINOUT_W::Init()
{
    m_bWindowOn = 0;
    m_bScan = 0;
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_nAux3 = 0;
    m_nAux4 = 0;
    m_nAux5 = 0;
    m_dAux1 = 0.0;
    m_dAux2 = 0.0;
    m_dAux3 = 0.0;
    m_nAux6 = 0;
    m_nAux7 = 0;
    m_dAux4 = 0.0;
    m_dAux5 = 0.0;
    m_nInputs = 0;
    m_nInputsOnRequest = 0;
    m_nAux8 = 0;
    m_nAux9 = 0;
}

}  // namespace halvorsk
