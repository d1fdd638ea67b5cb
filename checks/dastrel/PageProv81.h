// The transmitter's residual voltage once it is stopped (dialog 173).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv81 : public CBarePage {
public:
    enum : int { IDD = 173 };

    CPageProv81() : CBarePage(IDD, "Остаточное напряжение передатчика", 1) {}
};

}  // namespace dastrel
