// The start unit's return delay (dialog 176).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv93 : public CBarePage {
public:
    enum : int { IDD = 176 };

    CPageProv93() : CBarePage(IDD, "Проверка задержки БИ ПУСКА на возврат", 1) {}
};

}  // namespace dastrel
