// The manipulation characteristic (check 112 of the tree, CheckId 158, dialog 286): with relay
// output 1 closed the LF multimeter reads the quiescent current Iпок; then the LF generator at
// 50 Hz raises the manipulation voltage Uм step by step while the LF multimeter reads Uм and the
// receive current, a point every second tick, until the level passes 5 V or Uм 105 V; the
// characteristic y = 360·I / Iпок and its results come from the kit's manipulation curve.
#pragma once

#include "MorvaneReceiverRules.h"

namespace morvane {

class CPageProv1121 : public CManipulationPage {
public:
    enum : int {
        IDD = 286,
        IDC_LEVEL = 1050,
        IDC_VOLTAGE = 1061,
        IDC_CURRENT = 1062,
        IDC_GRAPH = 1134,
    };
    static constexpr int kFrequencyCell = 13;
    static constexpr double kLevelMax = 5.0;     // V of the LF generator
    static constexpr double kVoltageMax = 105.0;  // V of Uм

    explicit CPageProv1121(CHostConnection* host) : CManipulationPage(MorvaneManipulation(), host) {}
};

}  // namespace morvane
