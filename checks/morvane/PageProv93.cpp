// The start input block's return delay on Morvane's rule.
#include "PageProv93.h"

#include "MorvaneStartRules.h"

namespace morvane {

CPageProv93::CPageProv93(CHostConnection* host) : CStartBlockReturnDelayPage(MorvaneStartBlockReturnDelay(), host) {}

}  // namespace morvane
