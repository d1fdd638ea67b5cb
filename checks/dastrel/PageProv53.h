// The power supply's ripple (dialog 211 "Измерение напряжения пульсаций"): the four outputs read
// by the HF multimeter in millivolts, beside the readings of an outside instrument the user
// types and that instrument's name. Its sheet builds it without a tab.
#pragma once

#include "DastrelPointRules.h"

namespace dastrel {

class CPageProv53 : public CMeterPointPage {
public:
    enum : int {
        IDD = 211,
        IDC_OUTPUT = 1126,  // 1126..1129
        IDC_MEASURED = 1171,
        IDC_HINT = 1172,
        kOutsideCell = 5,   // 5..8, the outside instrument's readings
        kNameCell = 10,     // the outside instrument's name
    };

    explicit CPageProv53(CHostConnection* host) : CMeterPointPage(MeterRule53(), host) {}
};

}  // namespace dastrel
