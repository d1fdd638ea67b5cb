// The receiver current (dialog 189).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv152 : public CBarePage {
public:
    enum : int { IDD = 189 };

    CPageProv152() : CBarePage(IDD, "Проверка тока приемника", 1) {}
};

}  // namespace dastrel
