// The frequency grid generator check, its second page (dialog 214 "Измерение 1К1, 2К1, 1К2,
// 2К2"): the voltage at four sockets read by the LF multimeter, with their norms shown beside
// them and not checked.
#pragma once

#include "MorvanePointRules.h"

namespace morvane {

class CPageProv63 : public CMeterPointPage {
public:
    enum : int {
        IDD = 214,
        IDC_SOCKET = 1040,  // 1040..1043
        IDC_HINT = 1063,
        IDC_MEASURED = 1112,
    };

    explicit CPageProv63(CHostConnection* host) : CMeterPointPage(MeterRule63(), host) {}
};

}  // namespace morvane
