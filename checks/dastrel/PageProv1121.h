// The manipulation characteristic (dialog 178): with relay output 1 closed the LF multimeter
// reads the quiescent current Iпок; then the LF generator at 50 Hz raises the manipulation
// voltage Uм step by step while the LF multimeter reads Uм and the receive current, until the
// level passes 5 V or Uм 105 V; y = 360·I / Iпок and its verdicts come from the kit's curve.
#pragma once

#include "DastrelMeasureRules.h"

namespace dastrel {

class CPageProv1121 : public CManipulationPage {
public:
    enum : int {
        IDD = 178,
        IDC_LEVEL = 1050,
        IDC_VOLTAGE = 1061,
        IDC_CURRENT = 1062,
        IDC_GRAPH = 1213,
        kFrequencyCell = 13,
        kFirstPointCell = 14,  // 14..99, the characteristic's points
    };

    explicit CPageProv1121(CHostConnection* host) : CManipulationPage(ManipulationRule1121(), host) {}
};

}  // namespace dastrel
