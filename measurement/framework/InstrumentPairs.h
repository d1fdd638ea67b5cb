// The instrument pairs a wizard measures with (a generator and a meter): the pair list's
// texts, the frequency band and level ceiling of each pair, the measuring-time slot of its
// meter in tagSetup.m_nTizm, and what choosing a pair does to the settings.
#pragma once

#include "MeasureSettings.h"

namespace halvorsk {
struct tagSetup;
}

namespace measurement {

inline constexpr int kPairCount = 10;

// The meter groups whose full-scale lists differ.
enum class MeterGroup { selectiveVoltmeter, hfVoltmeter, ammeter, lfVoltmeter };

struct InstrumentPair {
    const char* text;  // line of the pair list
    bool lfGenerator;  // the LF generator feeds the object; else the HF generator
    MeterGroup meter;
    bool selectiveBand;  // the band is narrowed to the selective voltmeter's
    int tizmSlot;        // element of tagSetup.m_nTizm the meter measures with
    bool resistanceFields;  // R1 and R2 are shown (hidden for the ammeters)
};

// The pair by index, null outside 0..9.
const InstrumentPair* Pair(int pair);
bool IsLFPair(int pair);
// The highest full-scale index of the pair's meter (0 is "Авто").
int HighestRangeIndex(int pair);

// The pair's frequency band in Hz.
struct FrequencyBand {
    double min;
    double max;
};
FrequencyBand PairBand(const halvorsk::tagSetup& setup, int pair);
// The highest generator level of the pair, V.
double PairLevelCeiling(const halvorsk::tagSetup& setup, int pair);

// The user chose `pair`: the full scale is brought within the pair's meter, and R1 = R2 take
// the generator's output resistance (600 for the LF generator, 75 for the HF one).
void ApplyPairChoice(CMeasureSettings& settings, int pair);

}  // namespace measurement
