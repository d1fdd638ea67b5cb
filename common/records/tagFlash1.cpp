// Defaults of the flash passport records.
#include "tagFlash1.h"

namespace halvorsk {

tagFlash1::tagFlash1()
{
    m_nNumber = 999;
    m_cOptions = 0;
    m_nDay = 0;
    m_nMonth = 0;
    m_nYear = 0;
    m_cAux1 = 0;
    m_nOptions2 = 0;
}

tagFlashZidu1::tagFlashZidu1()
{
    m_cFlags = 1;
    m_nAux1 = 0;
}

}  // namespace halvorsk
