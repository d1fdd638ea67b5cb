// What Tornwiske adds to the АКА transmitters' profile.
#pragma once

#include "CheckProfile.h"

namespace tornwiske {

const CCheckProfile& TornwiskeProfile();

}  // namespace tornwiske
