// The transmitter's output and frequency into 75 Ω at three levels of the operating supply
// (dialog 172): the HF multimeter reads the voltage on range 5, the current on range 2 and the
// frequency; the user types the current the panel's own meter shows, and "Записать" fills the
// level's column with the frequency, both currents, the voltage, the power and its dBm.
#pragma once

#include "PvzuPointRules.h"

namespace brennik {

// The ПВЗУ panels' rule with the ranges kept as set at the start.
COutputPowerRule OutputPowerRule71();

class CPageProv71 : public COutputPowerPage, public pvzu::OutputPowerIds {
public:
    explicit CPageProv71(CHostConnection* host) : COutputPowerPage(OutputPowerRule71(), host) {}
};

}  // namespace brennik
