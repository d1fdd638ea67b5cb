// Brennik's amplitude characteristic on the ПВЗУ panels' page.
#include "PageProv1112.h"

#include "ZemilMessages.h"

namespace brennik {

// The one HF multimeter: on the generator's output while the level climbs by a tenth of the
// target (at least 10 mV) until it reads the target less 1 mV, then behind the filter (red),
// then on the ПРС block (blue) on the range for its reading; each move asked for on a tick of
// its own. The range suits the level about to be read; nothing is ranged by itself.
CAmplitudeCharacteristicRule AmplitudeRule1112()
{
    using P = CPageProv1112;
    CAmplitudeCharacteristicRule rule;
    rule.page.timer = CPageTimerRule::MeasureTime(2, 1.0);
    rule.page.instruments = {UM_HFMULT, UM_HFGEN};
    rule.page.bWorkingMargins = false;
    rule.nCells = 17;
    rule.inputLabel = "Измерено ВЧ Мультиметром";
    rule.secondRowLabel = "Блок ПРС";
    rule.hfRanges = {{0.11, 1.1, 11.0, 1e300}, {3, 4, 5}, 2};
    rule.dStepDivisor = 10.0;
    rule.dMinStep = 0.01;
    rule.dReachedShare = 1.0;
    rule.dReachedMargin = 0.001;
    rule.nInputPrompt = P::IDS_TO_GENERATOR;
    rule.bAutoRange = false;
    rule.bSettleBeforeRead = true;
    rule.bClimbOnWithoutInput = true;
    rule.outputs = {CAmplitudeOutputRule{.nMeter = UM_HFMULT, .nPrompt = P::IDS_TO_FILTER, .colour = plat::RGB(255, 0, 0)},
                    CAmplitudeOutputRule{.nMeter = UM_HFMULT, .nPrompt = P::IDS_TO_PRS, .colour = plat::RGB(0, 0, 255),
                                         .bRangeByReading = true}};
    rule.bStoredAtFirst = false;
    rule.nGraphType = 1;
    return rule;
}

}  // namespace brennik
