// The start block's pick-up and drop-out voltages (dialog 175 "Проверка БИ ПУСКА"): the DC
// source rises from 0 V by 1 V a tick until D1 changes and holds six ticks; the source then
// rests at 0 V and falls from 1.5 times that level less 0.2 V by 0.2 V a tick until D1 changes
// back; the LF multimeter's reading at each change is the result.
#pragma once

#include "PvzuStartRules.h"

namespace brennik {

CPickupDropoutRule PickupDropoutRule92();

class CPageProv92 : public CPickupDropoutPage, public pvzu::PickupDropoutIds {
public:
    enum : int {
        IDC_PICTURE = 1214,
        IDB_CIRCUIT_NEWER = 277,
        kHfMeter = 2,  // the waits count in the HF multimeter's measurement time
    };

    explicit CPageProv92(CHostConnection* host) : CPickupDropoutPage(PickupDropoutRule92(), host) {}
};

}  // namespace brennik
