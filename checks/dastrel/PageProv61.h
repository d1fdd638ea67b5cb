// The frequencies of the carrier and of the two heterodynes of the generator block (dialog 171
// "Проверка ГСЧ"), read by the HF multimeter at the three places.
#pragma once

#include "DastrelPointRules.h"

namespace dastrel {

class CPageProv61 : public CFrequencyPointPage {
public:
    enum : int {
        IDD = 171,
        IDC_PLACE = 1126,  // 1126..1128, "НЕС", "Г1", "Г2"
        IDC_PLACE_COLUMN = 1136,
        IDC_FREQUENCY_COLUMN = 1137,
        IDC_MEASURED = 1171,
        IDC_FREQUENCY = 1175,
        IDC_METER = 1177,
        IDS_METER = 1177,  // "Измерено %s Мультиметром"
        IDC_HINT = 1179,   // and its caption 'Место измерения "%s"'
    };

    explicit CPageProv61(CHostConnection* host) : CFrequencyPointPage(FrequencyRule61(), host) {}
};

}  // namespace dastrel
