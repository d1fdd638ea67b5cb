// The power supply check, its second page (dialog 170 "Проверка порогов и защищенности"): the
// supply voltage at which the block switches off when the supply is lowered and on when it is
// raised, read by the LF multimeter on range 4; remarks on the short-circuit test, typed while
// the page is stopped.
#pragma once

#include "MorvanePointRules.h"

namespace morvane {

class CPageProv52 : public CMeterPointPage {
public:
    enum : int {
        IDD = 170,
        IDC_THRESHOLD = 1040,  // 1040, 1041
        IDC_NORM = 1046,       // 1046, 1047
        IDC_REMARKS = 1000,
        IDC_HINT = 1062,
        IDC_MEASURED = 1109,
    };

    explicit CPageProv52(CHostConnection* host) : CMeterPointPage(MeterRule52(), host) {}
};

}  // namespace morvane
