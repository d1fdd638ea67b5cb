// The power supply's output voltages at the four positions of the panel's supply switch (dialog
// 169).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv51 : public CBarePage {
public:
    enum : int { IDD = 169 };

    CPageProv51() : CBarePage(IDD, "Измерение БП", 16) {}
};

}  // namespace dastrel
