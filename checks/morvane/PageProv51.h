// The power supply check, its first page (dialog 169 "Проверка БП"): the five output voltages
// of the supply block at the three levels of the operating supply, 15 points read by the LF
// multimeter at the block's test sockets; the 100 V socket on the meter's range 4. A reading
// of reversed polarity raises the two warning lines.
#pragma once

#include "MorvanePointRules.h"

namespace morvane {

class CPageProv51 : public CMeterPointPage {
public:
    enum : int {
        IDD = 169,
        IDC_SOCKET = 1040,  // 1040..1044, "5 В" .. "100 В"
        IDC_SUPPLY = 1046,  // 1046..1048, "0,8 Uном" .. "1,1 Uном"
        IDC_HINT = 1061,
        IDC_MEASURED = 1109,
        IDC_POLARITY = 1177,  // and 1178
    };

    explicit CPageProv51(CHostConnection* host) : CMeterPointPage(MeterRule51(), host) {}
};

}  // namespace morvane
