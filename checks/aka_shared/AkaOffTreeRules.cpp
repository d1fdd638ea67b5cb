// The АКА programs' receive path rule.
#include "AkaOffTreeRules.h"

#include "PageProv192.h"

namespace aka {

CReceivePathRule ReceivePathRule(int upDownId)
{
    CReceivePathRule rule = CPageProv192::Rule();
    rule.nUpDown = upDownId;
    rule.stopInstruments = {UM_HFMULT, UM_HFGEN, UM_RELAYS};
    rule.closingInstruments = {UM_LFMULT};
    rule.switchedOffOnly = {UM_RELAYS};
    return rule;
}

}  // namespace aka
