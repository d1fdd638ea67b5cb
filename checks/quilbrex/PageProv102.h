// The page of check 140: the receiver's sensitivity and warning voltages, F0 being the band's
// lower edge in header cell 10.
#pragma once

#include "SensitivityWarningPage.h"

namespace quilbrex {

class CPageProv102 : public CSensitivityWarningPage {
public:
    explicit CPageProv102(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace quilbrex
