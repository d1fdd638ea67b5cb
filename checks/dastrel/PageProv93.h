// The start unit's return delay (dialog 176 "Проверка задержки БИ ПУСКА на возврат"): 15 V from
// the DC source start the transmitter through the unit; once D1 shows it running, the stop-watch
// is armed to start on relay 0 and stop when D1 changes, and the delay is stored in milliseconds.
#pragma once

#include "DastrelStartRules.h"

namespace dastrel {

class CPageProv93 : public CStartBlockReturnDelayPage, public pvzu::ReturnDelayIds {
public:
    enum : int {
        IDD = 176,
        IDC_PICTURE = 124,
        IDB_CIRCUIT_NEWER = 283,
    };

    explicit CPageProv93(CHostConnection* host) : CStartBlockReturnDelayPage(DastrelStartBlockReturnDelay(), host) {}
};

}  // namespace dastrel
