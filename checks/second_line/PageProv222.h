// Check 152's page: the Ф 3,12 filter's attenuation at nine frequencies around 3 kHz.
#pragma once

#include "FilterResponsePage.h"

namespace second_line {

class CPageProv222 : public CFilterResponsePage {
public:
    enum : int { IDD = 203 };

    explicit CPageProv222(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace second_line
