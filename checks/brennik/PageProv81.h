// The transmitter's residual voltage (dialog 173): with the post stopped, the selective
// voltmeter on its 10 mV range, tuned to the transmitting frequency, is read on every tick;
// "Записать" stores the reading in millivolts once there is one.
#pragma once

#include "PvzuPointRules.h"

namespace brennik {

CResidualVoltageRule ResidualVoltageRule81();

class CPageProv81 : public CResidualVoltagePage, public pvzu::ResidualVoltageIds {
public:
    explicit CPageProv81(CHostConnection* host) : CResidualVoltagePage(ResidualVoltageRule81(), host) {}
};

}  // namespace brennik
