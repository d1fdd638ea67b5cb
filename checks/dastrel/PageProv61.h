// The frequencies of the carrier and of the two heterodynes (dialog 171).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv61 : public CBarePage {
public:
    enum : int { IDD = 171 };

    CPageProv61() : CBarePage(IDD, "Проверка ГСЧ", 3) {}
};

}  // namespace dastrel
