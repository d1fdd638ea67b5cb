// The DODO-DUVU programs' sweep rule and the attenuation bounds a filter page keeps.
#include "FilterSweepRule.h"

#include <algorithm>
#include <cmath>

// Works on its own copy, so fields not set here keep the caller's values.
CFilterSweepRule TunedAtEachPoint(CFilterSweepRule rule)
{
    rule.ranging = CFilterSweepRule::Ranging::automatic;
    rule.dGeneratorDivisor = 200.0;
    rule.bTuneByFrequency = true;
    // Removes the default 70 dB ceiling, so deep stop-band values are kept.
    rule.pointBounds = {0.0, CAttenuationBounds{}.dHigh};
    rule.bPlotStopBand = true;
    rule.nFirstCleared = 0;
    rule.nClearedCells = 14;
    rule.invalidStart = "Условия проверки заданы не верно !!!";
    rule.bEdgeMarker = true;
    return rule;
}

// NaN passes through. With bounds 0 and 70, -0.4 becomes 0 and 83 becomes 70.
double CAttenuationBounds::Apply(double attenuation) const
{
    return std::isnan(attenuation) ? attenuation : std::clamp(attenuation, dLow, dHigh);
}
