// The receiver's basic and coarse sensitivity (dialog 179).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv102 : public CBarePage {
public:
    enum : int { IDD = 179 };

    CPageProv102() : CBarePage(IDD, "Проверка и настройка", 6) {}
};

}  // namespace dastrel
