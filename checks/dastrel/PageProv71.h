// The transmitter's output on a 75-ohm load at three supply voltages (dialog 172).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv71 : public CBarePage {
public:
    enum : int { IDD = 172 };

    CPageProv71() : CBarePage(IDD, "Выходная мощность и частота передатчика на 75 Ом", 18) {}
};

}  // namespace dastrel
