// What Gorlimb adds to the second line's profile.
#pragma once

#include "CheckProfile.h"

namespace gorlimb {

const CCheckProfile& GorlimbProfile();

}  // namespace gorlimb
