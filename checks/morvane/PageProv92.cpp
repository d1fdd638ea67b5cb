// The start input block's pickup and drop-out voltages on Morvane's rule.
#include "PageProv92.h"

#include "MorvaneStartRules.h"

namespace morvane {

CPageProv92::CPageProv92(CHostConnection* host) : CPickupDropoutPage(MorvanePickupDropout(), host) {}

}  // namespace morvane
