// The level of a pair of level words: the fine word's divider in series with the coarse
// word's attenuator.
#include "CalcArrayLGen.h"

namespace halvorsk {

int CalcArrayLGen(double full, std::vector<CCALIBR_K1_K2_Uout>& table)
{
    table.reserve(table.size() + 255 * 255);
    for (int k1 = 1; k1 <= 255; ++k1) {
        double a = k1 / 256.0;
        double c = (1 - a) + a / (a + 1);
        double b = a / ((a + 1) - a * a);
        for (int k2 = 1; k2 <= 255; ++k2) {
            double d = k2 / 256.0;
            table.emplace_back(full * d * c / (c - d * d) * b, k1, k2);
        }
    }
    return 1;
}

}  // namespace halvorsk
