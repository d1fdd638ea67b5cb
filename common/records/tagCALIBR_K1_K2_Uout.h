// One point of a generator level table: an output level and the pair of DAC level words that
// give it (K1 the fine word, K2 the coarse one). The class form is the element of the host's
// level-word arrays.
#pragma once

#include <cstddef>
#include <cstdint>

namespace halvorsk {

struct tagCALIBR_K1_K2_Uout {
    tagCALIBR_K1_K2_Uout();

    double m_dUout;  // V
    int32_t m_nK1;
    int32_t m_nK2;
};

static_assert(offsetof(tagCALIBR_K1_K2_Uout, m_dUout) == 0);
static_assert(offsetof(tagCALIBR_K1_K2_Uout, m_nK1) == 8);
static_assert(offsetof(tagCALIBR_K1_K2_Uout, m_nK2) == 12);
static_assert(sizeof(tagCALIBR_K1_K2_Uout) == 16);

class CCALIBR_K1_K2_Uout : public tagCALIBR_K1_K2_Uout {
public:
    CCALIBR_K1_K2_Uout() = default;
    CCALIBR_K1_K2_Uout(double Uout, long K1, long K2);
};

static_assert(sizeof(CCALIBR_K1_K2_Uout) == 16);

}  // namespace halvorsk
