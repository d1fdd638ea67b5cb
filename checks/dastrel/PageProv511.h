// The input impedance characteristic around the receiving frequency (dialog 270).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv511 : public CBarePage {
public:
    enum : int { IDD = 270 };

    CPageProv511() : CBarePage(IDD, "Измерение входного сопротивления", 26) {}
};

}  // namespace dastrel
