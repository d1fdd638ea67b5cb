// The frequencies of the carrier and of the two heterodynes of the generator block (dialog 171
// "Проверка ГСЧ"), read by the HF multimeter at the three places.
#pragma once

#include "DastrelPointRules.h"
#include "PvzuPointRules.h"

namespace dastrel {

class CPageProv61 : public CFrequencyPointPage, public pvzu::FrequencyIds {
public:
    explicit CPageProv61(CHostConnection* host) : CFrequencyPointPage(FrequencyRule61(), host) {}
};

}  // namespace dastrel
