// CPageProv182: the ROR-O receiver's sweep of the ПФВЧ-1 filter.
#include "PageProv182.h"

namespace second_line {

CFilterSweepRule CPageProv182::Rule()
{
    CFilterSweepRule rule;
    rule.dLevel = 2.0;
    rule.dStartDivisor = 200.0;
    rule.dReadDivisor = rule.dRetuneDivisor = 150.0;
    rule.sweepBounds = rule.pointBounds = {};
    rule.dPlotBelow = CFilterSweepPage::kMaxAttenuation;
    rule.dYMax = 70.0;
    return rule;
}

}  // namespace second_line
