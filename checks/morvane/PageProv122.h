// The input impedance at ten frequencies (check 142, dialog 183): the user types ten rows of a
// frequency and a generator voltage; on Start every row must lie in the HF band, then one row a
// tick: the HF generator feeds the row, the HF multimeter reads the current into the input and
// the voltage across it, and R = U / I goes into the row. A row without a reading five ticks in
// a row is skipped. The page stops by itself after the tenth row.
#pragma once

#include "MorvaneReceiverRules.h"

namespace morvane {

class CPageProv122 : public CImpedanceRowsPage {
public:
    enum : int {
        IDD = 183,
        kRows = 10,
        IDC_LEVEL = 1070,
        IDC_FREQ_KHZ = 1073,
        IDC_CURRENT = 1110,
        IDC_FILL_OUTPUT = 1133,
    };

    explicit CPageProv122(CHostConnection* host) : CImpedanceRowsPage(MorvaneImpedanceRows(), host) {}
};

}  // namespace morvane
