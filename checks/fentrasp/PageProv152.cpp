// CPageProv152: Fentrasp's ids, norms and HF multimeter.
#include "PageProv152.h"

#include "FentraspPageRule.h"
#include "ZemilMessages.h"

namespace fentrasp {

namespace {

constexpr int kHfMultimeter = 2;  // the HF multimeter's element of the measurement times

CCheckPageRule PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    rule.timer = CPageTimerRule::MeasureTime(kHfMultimeter, 0.5);
    rule.instruments = {UM_HFMULT};
    return rule;
}

}  // namespace

CPageProv152::CPageProv152(CHostConnection* host) : CCarrierFrequencyPage(IDD, CCarrierFrequencyRule{}, PageRule(), host) {}

}  // namespace fentrasp
