// Morvane's rules of the start input block's pages (check 139): the pickup and drop-out
// voltages (page 92) and the return delay (page 93).
#pragma once

#include "PickupDropoutPage.h"
#include "StartBlockReturnDelayPage.h"

namespace morvane {

CPickupDropoutRule MorvanePickupDropout();
CStartBlockReturnDelayRule MorvaneStartBlockReturnDelay();

}  // namespace morvane
