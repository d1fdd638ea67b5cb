// The range stepping of a meter measured with automatic ranging: the limits of each meter and
// one step of the range toward a reading that fits.
#pragma once

struct AutoRangeLimits {
    int channel;  // the kernel's meter channel
    double f;     // full scale of range r: 10^r x f
    double g;     // a reading above g x full scale raises the range
    int lowest;
    int highest;
    int waitMs;   // settling time after a range change
};

inline constexpr AutoRangeLimits kAutoRangeHfI{5, 0.01, 1.1, 1, 2, 100};
inline constexpr AutoRangeLimits kAutoRangeHfU{4, 0.001, 1.3, 2, 5, 100};
inline constexpr AutoRangeLimits kAutoRangeLfI{1, 0.01, 1.1, 1, 2, 100};
inline constexpr AutoRangeLimits kAutoRangeLfU{0, 0.03, 1.1, 1, 4, 100};
inline constexpr AutoRangeLimits kAutoRangeSelV{8, 0.001, 1.3, 1, 5, 1000};

// The range after one step from range for the reading, or range itself when the reading fits
// or the end of the ranges is reached. direction (+1 raised, -1 lowered, 0 not yet moved) keeps
// one measurement moving one way only.
int NextAutoRange(const AutoRangeLimits& limits, double reading, int range, int& direction);
