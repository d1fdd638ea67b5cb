// The transmitter's residual voltage (dialog 173): with the post stopped, the selective
// voltmeter on its 10 mV range, tuned to the transmitting frequency, is read on every tick;
// "Записать" stores the reading in millivolts once there is one.
#pragma once

#include "ResidualVoltagePage.h"

namespace brennik {

CResidualVoltageRule ResidualVoltageRule81();

class CPageProv81 : public CResidualVoltagePage {
public:
    enum : int {
        IDD = 173,
        IDC_POINT_BOX = 1180,
        IDC_FREQUENCY = 1182,
    };

    explicit CPageProv81(CHostConnection* host) : CResidualVoltagePage(ResidualVoltageRule81(), host) {}
};

}  // namespace brennik
