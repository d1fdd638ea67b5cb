// Check 140's page: the receiver's sensitivity and warning voltages at F0 + 3060 Hz.
#pragma once

#include "AkaReceiverRules.h"

namespace aka {

class CPageProv102 : public CSensitivityWarningPage {
public:
    explicit CPageProv102(CHostConnection* host) : CSensitivityWarningPage(AkaSensitivityWarning(), host) {}
};

}  // namespace aka
