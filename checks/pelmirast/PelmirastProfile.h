// What Pelmirast adds to the АКА receivers' profile.
#pragma once

#include "CheckProfile.h"

namespace pelmirast {

const CCheckProfile& PelmirastProfile();

}  // namespace pelmirast
