// What the АКА transmitters' programs share: their protocol table (types 2 to 23, a 23rd array
// saved but never reached), the file's form, the tree, the pages over three consecutive types
// and the report, the header map and the check table, on the receivers' frame and shell. A
// program adds its name, title, number of channels and picture kinds.
#pragma once

#include "ChannelMarkers.h"
#include "CheckProfile.h"

#include <string>

namespace aka {

// The fresh protocol holds `channels` in the header and the markers' texts for that number.
CCheckProfile AkaTransmitterProfile(const std::string& channels);
// The rows the transmitters' protocol pages show for 32 channels only.
const CChannelMarkers& TransmitterChannelMarkers();

}  // namespace aka
