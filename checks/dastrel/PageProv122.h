// The input impedance at ten frequencies (dialog 183).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv122 : public CBarePage {
public:
    enum : int { IDD = 183 };

    CPageProv122() : CBarePage(IDD, "Проверка", 30) {}
};

}  // namespace dastrel
