// The rules of Dastrel's start unit pages: dialogs 175 and 176 with the Dastrel ids, the LF
// multimeter's and the DC source's measurement time, the ramp's steps, the waits, the
// indicators' looks and the pictures.
#pragma once

#include "PickupDropoutPage.h"
#include "StartBlockReturnDelayPage.h"

namespace dastrel {

CPickupDropoutRule DastrelPickupDropout();
CStartBlockReturnDelayRule DastrelStartBlockReturnDelay();

}  // namespace dastrel
