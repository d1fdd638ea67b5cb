// The start unit's start and stop voltages (dialog 175 "Проверка БИ ПУСКА"): the DC source's
// level rises until D1 changes and holds, then falls from 1.1 times that level until D1 changes
// back; the LF multimeter's reading at each change is the result.
#pragma once

#include "DastrelStartRules.h"

namespace dastrel {

class CPageProv92 : public CPickupDropoutPage {
public:
    enum : int {
        IDD = 175,
        IDC_PICTURE = 124,
        IDC_D1 = 1120,
        IDC_LEVEL = 1183,
        IDB_CIRCUIT = 264,
        IDB_CIRCUIT_NEWER = 282,
        IDS_HINT = 1190,  // "Ищем напряжение %s, В" with 1190 + pass
    };

    explicit CPageProv92(CHostConnection* host) : CPickupDropoutPage(DastrelPickupDropout(), host) {}
};

}  // namespace dastrel
