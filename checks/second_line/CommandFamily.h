// Which counterparts send their commands on two frequencies. The header pages and the pages
// that measure the commands' transit count them differently, each by its own rule.
#pragma once

// ---- The header pages ------------------------------------------------------------------------

// Whether the counterpart at `counterpartIndex` of the header's list takes its commands on two
// frequencies: the counterparts 4 to 8 are single-frequency, any other index, one outside the
// list included, is two-frequency.
inline bool HeaderTwoFrequencies(int counterpartIndex) { return counterpartIndex < 4 || counterpartIndex > 8; }

// ---- The transit pages -----------------------------------------------------------------------

// Whether the counterpart at `counterpartIndex` of the header's list sends each command on two
// frequencies to the pages that time or pass the commands: the counterparts below index 5.
inline bool TransitTwoFrequencies(int counterpartIndex) { return counterpartIndex < 5; }
