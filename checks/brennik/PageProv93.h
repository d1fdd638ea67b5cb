// The start block's return delay (dialog 216 "Проверка задержки БИ ПУСКА на возврат"): 15 V
// from the DC source through relay 0 start the transmitter; once D1 shows it running, the
// stop-watch is armed to start as relay 0 takes the voltage away and stop when D1 changes back,
// and the delay is stored in milliseconds.
#pragma once

#include "PvzuStartRules.h"

namespace brennik {

CStartBlockReturnDelayRule ReturnDelayRule93();

class CPageProv93 : public CStartBlockReturnDelayPage, public pvzu::ReturnDelayIds {
public:
    enum : int {
        IDD = 216,
        IDC_PICTURE = 1214,
        IDB_CIRCUIT_NEWER = 285,
    };

    explicit CPageProv93(CHostConnection* host) : CStartBlockReturnDelayPage(ReturnDelayRule93(), host) {}
};

}  // namespace brennik
