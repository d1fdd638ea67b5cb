// Dastrel's start unit pages as rules on both ПВЗУ panels' dialogs.
#include "DastrelStartRules.h"

#include "PageProv92.h"
#include "PageProv93.h"
#include "ZemilMessages.h"

namespace dastrel {

// Up from 0 V by 1 V a tick; a change of D1 that holds six ticks sends the level 1 V back and,
// while D1 stays changed, 0.5 V further back six ticks at a time; then up by 0.1 V to the
// start voltage, which is sent once more; down from 1.1 times it by 0.1 V to the stop voltage.
CPickupDropoutRule DastrelPickupDropout()
{
    using P = CPageProv92;
    constexpr int kConfirmTicks = 5;
    CPickupDropoutRule rule = pvzu::PickupDropoutRule({P::IDD, P::IDC_PICTURE, P::IDB_CIRCUIT_NEWER, plat::WS_DISABLED});
    rule.ramp = {1.0, 0.1, 1, kConfirmTicks, 0.5};
    rule.dReturnStart = 1.1;
    rule.bResendPickupLevel = true;
    rule.returnRamp = CLevelRamp::Steps{0.1, 0.0, 1, kConfirmTicks};
    return rule;
}

CStartBlockReturnDelayRule DastrelStartBlockReturnDelay()
{
    using P = CPageProv93;
    return pvzu::ReturnDelayRule({P::IDD, P::IDC_PICTURE, P::IDB_CIRCUIT_NEWER, plat::WS_DISABLED});
}

}  // namespace dastrel
