// The ripple at the supply's five measuring sockets (dialog 211 "Измерение напряжения
// пульсаций"), read by the HF multimeter on range 2 in millivolts beside the readings an outside
// instrument gives, typed at their socket, and that instrument's name, typed while stopped.
// Built with the supply check's sheet, never shown.
#pragma once

#include "MeterPointPage.h"

namespace brennik {

CMeterPointRule MeterRule53();

class CPageProv53 : public CMeterPointPage {
public:
    enum : int {
        IDD = 211,
        IDC_SOCKET = 1126,  // 1126..1130, "5 В" .. "100 В"
        IDC_MEASURED = 1171,
        IDC_HINT = 1172,
    };
    static constexpr int kSockets = 5;
    static constexpr int kOutsideCell = 5;  // 5..9
    static constexpr int kNameCell = 10;

    explicit CPageProv53(CHostConnection* host) : CMeterPointPage(MeterRule53(), host) {}
};

}  // namespace brennik
