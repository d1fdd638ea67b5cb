// What Wistrop adds to the ПВЗЛ family's profile.
#pragma once

#include "CheckProfile.h"

namespace wistrop {

const CCheckProfile& WistropProfile();

}  // namespace wistrop
