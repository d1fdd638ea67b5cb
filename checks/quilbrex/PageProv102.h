// The page of check 140: the receiver's sensitivity and warning voltages, F0 being the band's
// lower edge.
#pragma once

#include "QuilbrexRules.h"
#include "SensitivityWarningPage.h"

namespace quilbrex {

class CPageProv102 : public CSensitivityWarningPage {
public:
    explicit CPageProv102(CHostConnection* host) : CSensitivityWarningPage(QuilbrexSensitivityWarning(), host) {}
};

}  // namespace quilbrex
