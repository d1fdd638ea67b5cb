// What Morvane adds to the first line's profile.
#pragma once

#include "CheckProfile.h"

namespace morvane {

const CCheckProfile& MorvaneProfile();

}  // namespace morvane
