// The ripple on the power supply's outputs (dialog 211).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv53 : public CBarePage {
public:
    enum : int { IDD = 211 };

    CPageProv53() : CBarePage(IDD, "Измерение напряжения пульсаций", 11) {}
};

}  // namespace dastrel
