// Gorlimb's rules of the filter engine.
#include "GorlimbFilterRules.h"

#include "ChannelFilterPage.h"

namespace gorlimb {

namespace {

CFilterSweepRule SweepRule(CFilterSweepRule rule)
{
    rule = TunedAtEachPoint(rule);
    rule.outOfBandMessage = "Выдаваемая частота (%0.0f кГц) вышла за границы разрешённого диаппазона %0.0f...%0.0f кГц";
    return rule;
}

}  // namespace

CFilterSweepRule ChannelFilterRule()
{
    CFilterSweepRule rule = CChannelFilterPage::BaseRule();
    rule.ranging = CFilterSweepRule::Ranging::automatic;
    rule.pointBounds = {};
    rule.nFirstCleared = CChannelFilterPage::kPoints;
    rule.nClearedCells = CChannelFilterPage::kPoints;
    return rule;
}

CFilterSweepRule InputFilterRule()
{
    CFilterSweepRule rule;
    rule.dStopBandLevel = 2.0;
    rule.sweepBounds = {0.0, CAttenuationBounds{}.dHigh};
    rule.bLine3dB = true;
    rule.outsideBandText = "-----";
    rule = SweepRule(rule);
    // The stop-band points lie 100 and 208 kHz beyond the graph's ±15 kHz: drawn, they would
    // only stretch its 0-30 dB to their attenuations and flatten the sweep.
    rule.bPlotStopBand = false;
    return rule;
}

CFilterSweepRule HfBandFilterRule()
{
    CFilterSweepRule rule;
    rule.dLevel = rule.dStopBandLevel = 2.0;
    rule.dStartDivisor = 200.0;
    rule.dReadDivisor = rule.dRetuneDivisor = 150.0;
    rule.sweepBounds = {};
    rule.dYMax = 70.0;
    return SweepRule(rule);
}

}  // namespace gorlimb
