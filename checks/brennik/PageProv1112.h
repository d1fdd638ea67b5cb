// The amplitude characteristic of the receiving path (dialog 218): the line filter's input at
// 0.5, 1, 3, 6 and 10 times the sensitivity setting, and at each the voltage behind the filter
// ("ЛФ") and at jacks 3 and 4 of the "Блок ПРС" unit, the user moving the one HF multimeter
// between the generator's output and the two when asked.
#pragma once

#include "AmplitudeCharacteristicPage.h"

namespace brennik {

// Brennik's climb and outputs on the ПВЗУ panels' page.
CAmplitudeCharacteristicRule AmplitudeRule1112();

class CPageProv1112 : public CAmplitudeCharacteristicPage {
public:
    enum : unsigned {
        IDS_TO_GENERATOR = 1225,
        IDS_TO_FILTER = 1226,
        IDS_TO_PRS = 1227,
    };

    explicit CPageProv1112(CHostConnection* host) : CAmplitudeCharacteristicPage(AmplitudeRule1112(), host) {}
};

}  // namespace brennik
