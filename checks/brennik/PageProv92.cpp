// Brennik's start block voltages on both ПВЗУ panels' rule.
#include "PageProv92.h"

namespace brennik {

// Coarse steps alone, six ticks to a held change; the source's rest of 10/3 and each step's
// wait of two measurement times of the HF multimeter. The point buttons stay hidden.
CPickupDropoutRule PickupDropoutRule92()
{
    using P = CPageProv92;
    constexpr int kConfirmTicks = 5;
    CPickupDropoutRule rule =
        pvzu::PickupDropoutRule({P::IDD, P::IDC_PICTURE, P::IDB_CIRCUIT_NEWER, plat::WS_HIDDEN | plat::WS_DISABLED});
    rule.ramp = {1.0, 0.0, 1, kConfirmTicks};
    rule.dReturnStart = 1.5;
    rule.returnRamp = CLevelRamp::Steps{0.2, 0.0, 1, kConfirmTicks};
    rule.nWaitMeter = P::kHfMeter;
    rule.returnRestTimes = 1000.0 / 300.0;
    return rule;
}

}  // namespace brennik
