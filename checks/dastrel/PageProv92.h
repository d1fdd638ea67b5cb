// The start unit's start and stop voltages (dialog 175).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv92 : public CBarePage {
public:
    enum : int { IDD = 175 };

    CPageProv92() : CBarePage(IDD, "Проверка БИ ПУСКА", 2) {}
};

}  // namespace dastrel
