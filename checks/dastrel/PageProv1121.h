// The manipulation characteristic (dialog 178).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv1121 : public CBarePage {
public:
    enum : int { IDD = 178 };

    CPageProv1121() : CBarePage(IDD, "Проверка", 100) {}
};

}  // namespace dastrel
