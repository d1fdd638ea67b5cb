// What Fentrasp adds to the first line's profile.
#pragma once

#include "CheckProfile.h"

namespace fentrasp {

const CCheckProfile& FentraspProfile();

}  // namespace fentrasp
