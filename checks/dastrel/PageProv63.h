// The heterodyne check's second page, which holds no cells (dialog 214).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv63 : public CBarePage {
public:
    enum : int { IDD = 214 };

    CPageProv63() : CBarePage(IDD, "Измерение 1К1, 2К1, 1К4, 2К4", 0) {}
};

}  // namespace dastrel
