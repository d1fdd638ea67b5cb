// The input impedance check's graph page, which holds no cells (dialog 210).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv123 : public CBarePage {
public:
    enum : int { IDD = 210 };

    CPageProv123() : CBarePage(IDD, "График", 0) {}
};

}  // namespace dastrel
