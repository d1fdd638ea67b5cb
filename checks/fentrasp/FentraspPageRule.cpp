// Fentrasp's measuring pages' skeleton rule.
#include "FentraspPageRule.h"

namespace fentrasp {

namespace {
constexpr int kLfMultimeter = 1;  // the LF multimeter's element of the measurement times
}

CCheckPageRule FentraspPageRule()
{
    CCheckPageRule rule;
    rule.ids = CCheckPageIds::Dastrel();
    rule.ids.nBack = rule.ids.nNext = rule.ids.nRecord = 0;
    rule.ids.nMeasured = rule.ids.nHint = 0;
    rule.flow = CPageFlow::SecondLine();
    rule.timer = CPageTimerRule::MeasureTime(kLfMultimeter, 0.5);
    rule.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.dStartWaitTimes = 0.0;
    return rule;
}

}  // namespace fentrasp
