// How a page sets its timer's period: a fixed number of milliseconds, or a multiple of the
// measurement time of the meter it reads (of the slowest of two or three meters).
#pragma once

class CPageRecords;

// The meters' elements of the set-up's measurement-time list, which pages pace their timers and
// waits by: the LF multimeter's, the HF multimeter's and the selective voltmeter's.
inline constexpr int kLfMeter = 1, kHfMeter = 2, kSelVMeter = 3;

struct CPageTimerRule {
    static CPageTimerRule Fixed(unsigned ms) { return {ms, 0.0, -1, -1}; }
    // factor × GetTime of the meter's code: 0.5 for most pages, 1 or 2 for the slower ones.
    static CPageTimerRule MeasureTime(int meter, double factor, int otherMeter = -1, int thirdMeter = -1)
    {
        return {0, factor, meter, otherMeter, thirdMeter};
    }

    // Milliseconds, truncated.
    unsigned Period(const CPageRecords& records) const;

    unsigned nFixedMs;
    double dFactor;
    int nMeter;       // element of the set-up's measurement-time list
    int nOtherMeter;  // -1: none; else the larger of the two codes counts
    int nThirdMeter = -1;
};
