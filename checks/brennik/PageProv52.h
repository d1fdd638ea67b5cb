// The power supply's switch-off and switch-on thresholds (dialog 170 "Проверка порогов и
// защищенности"), read by the LF multimeter on range 4, and the remark on its protection from
// short circuits, typed only while no point is current. Built with the supply check's sheet,
// never shown.
#pragma once

#include "MeterPointPage.h"

namespace brennik {

CMeterPointRule MeterRule52();

class CPageProv52 : public CMeterPointPage {
public:
    enum : int {
        IDD = 170,
        IDC_THRESHOLD = 1126,  // 1126..1127
        IDC_NORM = 1136,       // 1136..1137
        IDC_MEASURED = 1171,
        IDC_HINT = 1173,       // and its caption "%s, норма = %s, В"
    };
    static constexpr int kRemarksCell = 2;

    explicit CPageProv52(CHostConnection* host) : CMeterPointPage(MeterRule52(), host) {}
};

}  // namespace brennik
