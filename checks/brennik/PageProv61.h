// The frequencies of the carrier and of the two heterodynes of the generator block (dialog 171
// "Проверка ГСЧ"), read by the HF multimeter at the three places; the ПВЗУ panels' page as it
// stands.
#pragma once

#include "PvzuPointRules.h"

namespace brennik {

class CPageProv61 : public CFrequencyPointPage, public pvzu::FrequencyIds {
public:
    explicit CPageProv61(CHostConnection* host) : CFrequencyPointPage(pvzu::FrequencyRule(), host) {}
};

}  // namespace brennik
