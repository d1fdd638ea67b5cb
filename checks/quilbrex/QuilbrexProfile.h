// What Quilbrex adds to the second line's profile.
#pragma once

#include "CheckProfile.h"

namespace quilbrex {

const CCheckProfile& QuilbrexProfile();

}  // namespace quilbrex
