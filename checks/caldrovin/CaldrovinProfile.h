// What Caldrovin adds to the АКА receivers' profile.
#pragma once

#include "CheckProfile.h"

namespace caldrovin {

const CCheckProfile& CaldrovinProfile();

}  // namespace caldrovin
