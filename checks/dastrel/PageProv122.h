// The input impedance at ten frequencies (dialog 183): ten rows of a frequency and a generator
// voltage, one row a tick, R = U / I into the row; both HF instruments work on a fixed
// measurement time. Its sheet is run by id only: the tree lists check 149 in its place.
#pragma once

#include "DastrelMeasureRules.h"

namespace dastrel {

class CPageProv122 : public CImpedanceRowsPage {
public:
    enum : int {
        IDD = 183,
        kRows = 10,
        kMeasureCode = 11719,  // 500 ms
        IDC_FILL_OUTPUT = 1133,
        IDC_CURRENT = 1174,
        IDC_LEVEL = 1183,
        IDC_FREQ_KHZ = 1187,
    };

    explicit CPageProv122(CHostConnection* host) : CImpedanceRowsPage(ImpedanceRowsRule122(), host) {}
};

}  // namespace dastrel
