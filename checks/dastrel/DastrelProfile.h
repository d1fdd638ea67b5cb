// What Dastrel adds to the first line's profile.
#pragma once

#include "CheckProfile.h"

namespace dastrel {

const CCheckProfile& DastrelProfile();

}  // namespace dastrel
