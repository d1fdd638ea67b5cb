// What Sabrintel adds to the АКА transmitters' profile.
#pragma once

#include "AkaTxPageProv102.h"
#include "CheckProfile.h"

namespace sabrintel {

const CCheckProfile& SabrintelProfile();
// The command transmission check's rule of its table (check 140).
const aka::tx::CCommandTransmissionRule& CommandTransmissionRule();

}  // namespace sabrintel
