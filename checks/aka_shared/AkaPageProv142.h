// Check 144's page: the amplitude characteristic at F0 + 3060 Hz.
#pragma once

#include "AkaReceiverRules.h"

namespace aka {

class CPageProv142 : public CAmplitudePage {
public:
    explicit CPageProv142(CHostConnection* host) : CAmplitudePage(AkaAmplitude(), host) {}
};

}  // namespace aka
