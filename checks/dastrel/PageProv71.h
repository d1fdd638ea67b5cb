// The transmitter's output and frequency into 75 Ω at three levels of the operating supply
// (dialog 172): the HF multimeter reads the voltage, the current and the frequency, its ranges
// following the readings; the user types the current the panel's own meter shows, and
// "Записать" fills the level's column with the frequency, both currents, the voltage, the power
// and its level in dBm.
#pragma once

#include "DastrelPointRules.h"

namespace dastrel {

class CPageProv71 : public COutputPowerPage {
public:
    enum : int {
        IDD = 172,
        IDC_ROW = 1126,    // 1126..1131
        IDC_LEVEL = 1136,  // 1136..1138, "0,8 Uном", "Uном", "1,1 Uном"
        IDC_CURRENT = 1174,
        IDC_FREQUENCY = 1175,
        IDC_MEASURED = 1176,
        IDC_HINT = 1180,   // and its caption "Оперативное питание %s, В"
    };

    explicit CPageProv71(CHostConnection* host) : COutputPowerPage(OutputPowerRule71(), host) {}
};

}  // namespace dastrel
