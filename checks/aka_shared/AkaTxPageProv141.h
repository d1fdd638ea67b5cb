// The transmitters' insulation measurement (check 144, dialog 225): the insulation resistances
// of four circuits, measured with a megohmmeter at each circuit's voltage and typed in MΩ; a
// value below 20 MΩ shows white on red as it is typed, the warning to take the boards out in
// red. Its cells are also the first four of the out-of-band check's "ПА1" page.
#pragma once

#include "InsulationEntryPage.h"

namespace aka::tx {

class CPageProv141 : public CInsulationEntryPage {
public:
    enum : int { IDD = 225, IDC_WARNING = 1136 };
    enum : int { kCells = 4 };

    CPageProv141();
};

}  // namespace aka::tx
