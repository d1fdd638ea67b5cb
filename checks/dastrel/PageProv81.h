// The transmitter's residual voltage (dialog 173): with the post stopped, the selective
// voltmeter tuned to the transmitting frequency is read on every tick, and once the reading has
// settled "Записать" stores it in millivolts.
#pragma once

#include "DastrelMeasureRules.h"
#include "PvzuPointRules.h"

namespace dastrel {

class CPageProv81 : public CResidualVoltagePage, public pvzu::ResidualVoltageIds {
public:
    explicit CPageProv81(CHostConnection* host) : CResidualVoltagePage(ResidualVoltageRule81(), host) {}
};

}  // namespace dastrel
