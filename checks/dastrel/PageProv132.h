// The line filter's attenuation around the receiving frequency (dialog 185).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv132 : public CBarePage {
public:
    enum : int { IDD = 185 };

    CPageProv132() : CBarePage(IDD, "Измерение ЛФ", 100) {}
};

}  // namespace dastrel
