// What Gorlimb's filter pages of checks 146-148 run on: the ROR-O receiver's pages with Start
// clearing their results, the voltmeter ranged automatically, a reading without a value read
// again up to ten times and then "не изм.", and the sweeps set and retuned at every point.
#pragma once

#include "FilterSweepPage.h"

namespace gorlimb {

// The channel filter's six points at 3 V, the attenuations kept as they come.
CFilterSweepRule ChannelFilterRule();
// The sweeps: the input filter at 5 V and 2 V from its first stop-band point, the ПФВЧ-1 filter
// at 2 V; a frequency outside the instrument's band is told.
CFilterSweepRule InputFilterRule();
CFilterSweepRule HfBandFilterRule();

}  // namespace gorlimb
