// What Yarvendel adds to the ПВЗЛ family's profile.
#pragma once

#include "CheckProfile.h"

namespace yarvendel {

const CCheckProfile& YarvendelProfile();

}  // namespace yarvendel
