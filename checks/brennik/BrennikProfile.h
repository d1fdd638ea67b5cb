// What Brennik adds to the first line's profile.
#pragma once

#include "CheckProfile.h"

namespace brennik {

const CCheckProfile& BrennikProfile();

}  // namespace brennik
