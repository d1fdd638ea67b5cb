// Gorlimb's supply voltage pages' rules.
#include "SupplyPages.h"

#include "PageProv.h"
#include "ZemilMessages.h"

namespace gorlimb {

// Fills in the rules that set up the supply pages, the norms being moved into the rule returned.
CSupplyVoltageRule SupplyRule(int points, std::vector<std::pair<double, double>> norms)
{
    CSupplyVoltageRule rule;
    rule.nPointsPerColumn = points;
    rule.rowNorms = std::move(norms);
    rule.nPolarityWarning = kPolarityWarning;
    rule.bNegativeCountsAsZero = true;
    rule.bWorker = true;
    return rule;
}

CCheckPageRule SupplyPageRule()
{
    CPageProvRule page;
    page.timer = CPageTimerRule::MeasureTime(1, 0.5);
    page.extraInstruments = {UM_LFMULT};
    // The timer and the extra instrument are set first, since the skeleton's rule is built from
    // this one.
    return SecondLinePageRule(page);
}

}  // namespace gorlimb
