// Brennik's impedance grid on the ПВЗУ panels' page.
#include "PageProv511.h"

namespace brennik {

CImpedanceGridRule ImpedanceGridRule511()
{
    CImpedanceGridRule rule = pvzu::ImpedanceGridRule();
    rule.walk.bFrequencyEditClears = true;
    rule.walk.bFitResistanceAxis = true;
    return rule;
}

}  // namespace brennik
