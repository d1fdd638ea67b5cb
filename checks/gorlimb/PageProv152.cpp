// CPageProv152: Gorlimb's ids and level norm on the carrier body.
#include "PageProv152.h"

#include "PageProv.h"
#include "ZemilMessages.h"

namespace gorlimb {

namespace {

// Runs the shared carrier frequency page with this check's own data. CarrierRule puts the page's
// control ids and the 110.0 high level into the rule, and the constructor passes it to
// CCarrierFrequencyPage with the HF meter's timing.
CCarrierFrequencyRule CarrierRule()
{
    CCarrierFrequencyRule rule;
    rule.nFirstPairBox = CPageProv152::IDC_FIRST_PAIR;
    rule.nNext = CPageProv152::IDC_NEXT;
    rule.dHighLevel = 110.0;
    return rule;
}

}  // namespace

CPageProv152::CPageProv152(CHostConnection* host)
    : CCarrierFrequencyPage(IDD, CarrierRule(),
                            SecondLinePageRule({.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5),
                                                .instruments = {UM_HFMULT}}),
                            host)
{
}

}  // namespace gorlimb
