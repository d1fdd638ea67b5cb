// Defaults of a generator's set-up.
#include "tagGEN_SETUP.h"

namespace halvorsk {

// Sets the named fields of a generator set-up to zero, except two that start at 50.0; Init can
// restore these defaults later.
tagGEN_SETUP::tagGEN_SETUP()
{
    Init();
}

void tagGEN_SETUP::Init()
{
    m_nAux1 = 0;
    m_dAux1 = 50.0;
    m_dAux2 = 50.0;
    m_nAux2 = 0;
    m_dAux3 = 0.0;
    m_dAux4 = 0.0;
    m_nAux3 = 0;
    m_nAux4 = 0;
    m_nAux5 = 0;
    m_nAux6 = 0;
    m_dAux5 = 0.0;
    m_dAux6 = 0.0;
    m_nAux7 = 0;
    m_nAux8 = 0;
    m_nAux9 = 0;
    m_nAux10 = 0;
}

}  // namespace halvorsk
