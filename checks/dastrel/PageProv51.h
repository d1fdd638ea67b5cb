// The power supply's output voltages at the four positions of the panel's supply switch (dialog
// 169 "Измерение БП"): 16 points read by the LF multimeter on range 3, output by output; a
// reading of reversed polarity raises the warning.
#pragma once

#include "DastrelPointRules.h"

namespace dastrel {

class CPageProv51 : public CMeterPointPage {
public:
    enum : int {
        IDD = 169,
        IDC_FIRST_CELL = 1016,  // 1016..1031
        IDC_OUTPUT = 1126,      // 1126..1129, "+ 5" .. "+ 24"
        IDC_POSITION = 1141,    // 1141..1144, "176 В" .. "242 В"
        IDC_MEASURED = 1171,
        IDC_HINT = 1172,        // and its caption 'Измерение "%s" - "%s"'
        IDC_POLARITY = 1215,
    };

    explicit CPageProv51(CHostConnection* host) : CMeterPointPage(MeterRule51(), host) {}
};

}  // namespace dastrel
