// The receiver sensitivity check (check 140, dialog 179): the HF generator feeds the receiver
// at its receiving frequency with a rising level; when D1, then D2, leaves its initial state
// and stays so, the HF multimeter reads the voltage at the receiver input. The results are
// Uч осн, Uч груб, their ratio and the ratio in decibels.
#pragma once

#include "MorvaneReceiverRules.h"

namespace morvane {

class CPageProv102 : public CReceiverSensitivityPage {
public:
    enum : int {
        IDD = 179,
        IDC_D1 = 1034,
        IDC_D2 = 1035,
        IDC_LEVEL = 1070,
        IDC_JUMPER = 1077,   // 1077..1081
        IDC_VARIANT = 1082,  // 1082..1084
        IDS_HINT = 1065,     // "Ищем напряжение %s, В" with 1065 + point
    };

    explicit CPageProv102(CHostConnection* host) : CReceiverSensitivityPage(MorvaneReceiverSensitivity(), host) {}
};

}  // namespace morvane
