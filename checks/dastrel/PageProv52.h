// The power supply's switch-off and switch-on thresholds (dialog 170).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv52 : public CBarePage {
public:
    enum : int { IDD = 170 };

    CPageProv52() : CBarePage(IDD, "Проверка порогов и защищенности", 3) {}
};

}  // namespace dastrel
