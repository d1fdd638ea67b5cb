// The amplitude characteristic of the receiving path (dialog 218): the line filter's input at
// 0.5, 1, 3, 6 and 10 times the sensitivity setting, and at each the selective voltmeter's
// reading behind the filter and the state of the comparator D1.
#pragma once

#include "DastrelMeasureRules.h"

namespace dastrel {

class CPageProv1112 : public CAmplitudeCharacteristicPage {
public:
    explicit CPageProv1112(CHostConnection* host) : CAmplitudeCharacteristicPage(AmplitudeRule1112(), host) {}
};

}  // namespace dastrel
