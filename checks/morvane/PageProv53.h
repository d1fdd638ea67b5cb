// The power supply check's ripple page (dialog 211 "Измерение напряжения пульсаций"): the
// ripple on the five outputs read by the HF multimeter in millivolts, beside the readings of an
// outside instrument the user types, and that instrument's name. Its sheet builds it without a
// tab, so its cells come back as they went in.
#pragma once

#include "MorvanePointRules.h"

namespace morvane {

class CPageProv53 : public CMeterPointPage {
public:
    enum : int {
        IDD = 211,
        IDC_OUTSIDE = 1003,  // 1003..1007, the outside instrument's readings
        IDC_INSTRUMENT = 1008,
        IDC_HINT = 1061,
        IDC_MEASURED = 1109,
    };

    explicit CPageProv53(CHostConnection* host) : CMeterPointPage(MeterRule53(), host) {}
};

}  // namespace morvane
