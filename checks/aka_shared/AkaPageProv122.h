// Check 142's page: the receiver's selectivity, each edge recorded by its own button.
#pragma once

#include "AkaReceiverRules.h"

namespace aka {

class CPageProv122 : public CSelectivityPage {
public:
    explicit CPageProv122(CHostConnection* host) : CSelectivityPage(AkaSelectivity(), host) {}
};

}  // namespace aka
