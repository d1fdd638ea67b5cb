// The receiver's selectivity, or its pass band, by the mode its sheet runs it in (dialog 181).
#pragma once

#include "BarePage.h"

namespace dastrel {

class CPageProv112 : public CBarePage {
public:
    enum : int { IDD = 181 };

    // selectivity: 1 for the selectivity check, 0 for the pass band.
    explicit CPageProv112(int selectivity) : CBarePage(IDD, "Проверка", 10), m_bSelectivity(selectivity) {}

    const int m_bSelectivity;
};

}  // namespace dastrel
