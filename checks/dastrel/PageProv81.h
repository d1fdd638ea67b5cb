// The transmitter's residual voltage (dialog 173): with the post stopped, the selective
// voltmeter tuned to the transmitting frequency is read on every tick, and once the reading has
// settled "Записать" stores it in millivolts.
#pragma once

#include "DastrelMeasureRules.h"

namespace dastrel {

class CPageProv81 : public CResidualVoltagePage {
public:
    enum : int {
        IDD = 173,
        IDC_POINT_BOX = 1180,
        IDC_FREQUENCY = 1182,
    };

    explicit CPageProv81(CHostConnection* host) : CResidualVoltagePage(ResidualVoltageRule81(), host) {}
};

}  // namespace dastrel
