// The pair table and the bands, ceilings and settings that follow from a pair.
#include "InstrumentPairs.h"

#include "tagSetup.h"

#include <algorithm>

namespace measurement {

namespace {

// Describes ten generator and meter pairs and derives from the chosen one its band, level ceiling,
// highest full scale and resistances. The other functions look a pair up through Pair, whose index
// is the row number, so moving a row changes what an m_nPair already set refers to. An index
// outside the table counts as an HF pair with no narrowed band and 0 as its highest full scale.
const InstrumentPair kPairs[kPairCount] = {
    {"ГВЧ/селективник", false, MeterGroup::selectiveVoltmeter, true, 3, true},
    {"ГНЧ/селективник", true, MeterGroup::selectiveVoltmeter, true, 3, true},
    {"ГВЧ/ВЧ вольтметр", false, MeterGroup::hfVoltmeter, false, 2, true},
    {"ГВЧ/ВЧ амперметр", false, MeterGroup::ammeter, false, 2, false},
    {"ГНЧ/НЧ вольтметр", true, MeterGroup::lfVoltmeter, false, 1, true},
    {"ГНЧ/НЧ амперметр", true, MeterGroup::ammeter, false, 1, false},
    {"ГВЧ/НЧ вольтметр", false, MeterGroup::lfVoltmeter, false, 1, true},
    {"ГНЧ/ВЧ вольтметр", true, MeterGroup::hfVoltmeter, false, 2, true},
    {"ГВЧ/постоянка", false, MeterGroup::lfVoltmeter, false, 1, true},
    {"ГНЧ/постоянка", true, MeterGroup::lfVoltmeter, false, 1, true},
};

}  // namespace

const InstrumentPair* Pair(int pair)
{
    return pair >= 0 && pair < kPairCount ? &kPairs[pair] : nullptr;
}

bool IsLFPair(int pair)
{
    const InstrumentPair* p = Pair(pair);
    return p && p->lfGenerator;
}

int HighestRangeIndex(int pair)
{
    const InstrumentPair* p = Pair(pair);
    if (!p)
        return 0;
    // Pair 0 thus allows 0 to 5, pair 3 allows 0 to 2 and pair 4 allows 0 to 4.
    switch (p->meter) {
    case MeterGroup::selectiveVoltmeter:
        return 5;
    case MeterGroup::ammeter:
        return 2;
    default:
        return 4;
    }
}

FrequencyBand PairBand(const halvorsk::tagSetup& setup, int pair)
{
    FrequencyBand band = IsLFPair(pair) ? FrequencyBand{setup.m_dLFreqMin, setup.m_dLFreqMax}
                                        : FrequencyBand{setup.m_dHFreqMin, setup.m_dHFreqMax};
    const InstrumentPair* p = Pair(pair);
    // The older model's selective voltmeter does not reach the LF band's low end.
    const bool narrowed = p && p->selectiveBand && (!p->lfGenerator || setup.m_bNewHF25 != 0);
    if (narrowed) {
        // The overlap of both bands is taken: 200..2000000 with 10000..1500000 gives
        // 10000..1500000. Bands that do not overlap leave min above max.
        band.min = std::max(band.min, double(setup.m_dSelVFreqMin));
        band.max = std::min(band.max, double(setup.m_dSelVFreqMax));
    }
    return band;
}

double PairLevelCeiling(const halvorsk::tagSetup& setup, int pair)
{
    // m_dAux6 is the LF generator's level limit in its wide-band output mode.
    return IsLFPair(pair) ? double(setup.m_dAux6) : double(setup.m_dHGenUMax);
}

void ApplyPairChoice(CMeasureSettings& settings, int pair)
{
    settings.m_nPair = pair;
    // The index is only ever lowered: 5 becomes 2 on pair 3, while 1 stays 1.
    settings.m_nRange = std::min(settings.m_nRange, HighestRangeIndex(pair));
    settings.m_dR1 = settings.m_dR2 = IsLFPair(pair) ? 600.0 : 75.0;
}

}  // namespace measurement
