// CPageProv152: Fentrasp's ids, norms and HF multimeter.
#include "PageProv152.h"

#include "FentraspPageRule.h"
#include "ZemilMessages.h"

namespace fentrasp {

namespace {

CCheckPageRule Page152PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    // This page reads the HF multimeter, so its ticks come at half that meter's measurement time,
    // replacing the LF multimeter's set by FentraspPageRule; the ids and flow stay shared.
    rule.timer = CPageTimerRule::MeasureTime(kHfMeter, 0.5);
    rule.instruments = {UM_HFMULT};
    return rule;
}

}  // namespace

CPageProv152::CPageProv152(CHostConnection* host) : CCarrierFrequencyPage(IDD, CCarrierFrequencyRule{},
                                                                          Page152PageRule(), host) {}

}  // namespace fentrasp
