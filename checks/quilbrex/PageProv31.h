// Check 133's page: what the engineer finds at the outer and the inner inspection, typed as
// text.
#pragma once

#include "HeaderPage.h"

namespace quilbrex {

class CPageProv31 : public CHeaderPage {
public:
    enum : int { IDD = 166 };

    CPageProv31() : CHeaderPage(IDD, "Осмотр", 4) {}

protected:
    void BuildTemplate() override;
};

}  // namespace quilbrex
