// The amplitude characteristic of the receiving path (dialog 218).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv1112 : public CBarePage {
public:
    enum : int { IDD = 218 };

    CPageProv1112() : CBarePage(IDD, "Снятие амплитудной хар-ки тракта приема", 50) {}
};

}  // namespace dastrel
