// The transmitter's output power and frequency into its equivalent load (dialog 172), at the
// three levels of the operating supply: the HF multimeter reads the voltage, the current and
// the frequency continuously; the user types the output current the transceiver's own meter
// shows, and "Записать" fills the point's column with the frequency, both currents, the
// voltage, the power (the typed current, or the measured one when none is typed) and its level
// in dBm.
#pragma once

#include "MorvanePointRules.h"

namespace morvane {

class CPageProv71 : public COutputPowerPage {
public:
    enum : int {
        IDD = 172,
        IDC_ROW = 1040,     // 1040..1045
        IDC_COLUMN = 1046,  // 1046..1048, the supply levels
        IDC_HINT = 1064,
        IDC_CURRENT = 1110,
        IDC_FREQUENCY = 1111,
        IDC_MEASURED = 1112,
    };

    explicit CPageProv71(CHostConnection* host) : COutputPowerPage(OutputPowerRule71(), host) {}
};

}  // namespace morvane
