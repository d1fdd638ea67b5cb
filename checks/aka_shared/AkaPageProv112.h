// Check 141's page: every command's and both control frequencies' edges above F0.
#pragma once

#include "AkaReceiverRules.h"

namespace aka {

class CPageProv112 : public CCommandEdgesPage {
public:
    explicit CPageProv112(CHostConnection* host) : CCommandEdgesPage(AkaCommandEdges(), host) {}
};

}  // namespace aka
