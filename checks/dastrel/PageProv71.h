// The transmitter's output and frequency into 75 Ω at three levels of the operating supply
// (dialog 172): the HF multimeter reads the voltage, the current and the frequency, its ranges
// following the readings; the user types the current the panel's own meter shows, and
// "Записать" fills the level's column with the frequency, both currents, the voltage, the power
// and its level in dBm.
#pragma once

#include "DastrelPointRules.h"
#include "PvzuPointRules.h"

namespace dastrel {

class CPageProv71 : public COutputPowerPage, public pvzu::OutputPowerIds {
public:
    explicit CPageProv71(CHostConnection* host) : COutputPowerPage(OutputPowerRule71(), host) {}
};

}  // namespace dastrel
