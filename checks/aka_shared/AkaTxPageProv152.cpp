// CPageProv152: the pairs' boxes and norms, the timer on the meter's switch-on code.
#include "AkaTxPageProv152.h"

#include "MeasurementHelpers.h"
#include "PageProv.h"
#include "ZemilMessages.h"

namespace aka::tx {

namespace {

constexpr int kSwitchOnLimit = 3;  // the HF multimeter is switched on at GetkoefMetrLimit(3)

CCarrierFrequencyRule CarrierRule()
{
    CCarrierFrequencyRule rule;
    rule.nFirstPairBox = CPageProv152::IDC_FIRST_PAIR;
    rule.nNext = CPageProv152::IDC_NEXT;
    rule.nLiveLevel = CPageProv152::IDC_LIVE_LEVEL;
    rule.nLiveFrequency = CPageProv152::IDC_LIVE_FREQUENCY;
    rule.dHighLevel = 110.0;
    rule.bStartNeedsPair = false;
    return rule;
}

// Half the measurement time the meter is switched on with.
CCheckPageRule PageRule()
{
    const double ms = halvorsk::GetTime(halvorsk::GetkoefMetrLimit(kSwitchOnLimit));
    return SecondLinePageRule({.timer = CPageTimerRule::Fixed(unsigned(ms * 0.5)), .instruments = {UM_HFMULT}});
}

}  // namespace

CPageProv152::CPageProv152(CHostConnection* host) : CCarrierFrequencyPage(IDD, CarrierRule(), PageRule(), host) {}

}  // namespace aka::tx
