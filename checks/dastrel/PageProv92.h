// The start unit's start and stop voltages (dialog 175 "Проверка БИ ПУСКА"): the DC source's
// level rises until D1 changes and holds, then falls from 1.1 times that level until D1 changes
// back; the LF multimeter's reading at each change is the result.
#pragma once

#include "DastrelStartRules.h"

namespace dastrel {

class CPageProv92 : public CPickupDropoutPage, public pvzu::PickupDropoutIds {
public:
    enum : int {
        IDC_PICTURE = 124,
        IDB_CIRCUIT_NEWER = 282,
    };

    explicit CPageProv92(CHostConnection* host) : CPickupDropoutPage(DastrelPickupDropout(), host) {}
};

}  // namespace dastrel
