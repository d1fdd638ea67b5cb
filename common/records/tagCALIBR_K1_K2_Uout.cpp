// Constructors of a generator level table point.
#include "tagCALIBR_K1_K2_Uout.h"

namespace halvorsk {

tagCALIBR_K1_K2_Uout::tagCALIBR_K1_K2_Uout()
{
    m_dUout = 0.0;
    m_nK1 = 1;
    m_nK2 = 1;
}

CCALIBR_K1_K2_Uout::CCALIBR_K1_K2_Uout(double Uout, long K1, long K2)
{
    m_dUout = Uout;
    m_nK1 = static_cast<int32_t>(K1);
    m_nK2 = static_cast<int32_t>(K2);
}

}  // namespace halvorsk
