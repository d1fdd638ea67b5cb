// The frequency grid generator check, its first page (dialog 171 "Проверка ГСЧ"): the
// frequency, and unseen the voltage, at three sockets of the generator; the first two read by
// the HF multimeter, the 1 kHz output by the LF multimeter.
#pragma once

#include "MorvanePointRules.h"

namespace morvane {

class CPageProv61 : public CFrequencyPointPage {
public:
    enum : int {
        IDD = 171,
        IDC_SOCKET = 1040,  // 1040..1042
        IDC_HINT = 1063,
        IDC_FREQUENCY = 1111,
        IDC_MEASURED = 1112,
        IDC_METER = 1113,
        IDS_METER = 1113,  // "Измерено %s Мультиметром"
    };
    static constexpr int kLfSocket = 3;  // the 1 kHz output

    explicit CPageProv61(CHostConnection* host) : CFrequencyPointPage(FrequencyRule61(), host) {}
};

}  // namespace morvane
