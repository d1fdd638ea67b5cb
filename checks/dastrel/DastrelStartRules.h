// The rules of Dastrel's start unit pages: dialogs 175 and 176 with the picture in static 124,
// the ramp's steps.
#pragma once

#include "PvzuStartRules.h"

namespace dastrel {

CPickupDropoutRule DastrelPickupDropout();
CStartBlockReturnDelayRule DastrelStartBlockReturnDelay();

}  // namespace dastrel
