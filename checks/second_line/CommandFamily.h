// How a counterpart of the receiver's family sends its commands, as its header entries tell.
#pragma once

// Whether the counterpart at that index of the header's list sends each command on two
// frequencies (the transit pages' rule).
inline bool TransitTwoFrequencies(int counterpartIndex)
{
    return counterpartIndex < 5;
}
