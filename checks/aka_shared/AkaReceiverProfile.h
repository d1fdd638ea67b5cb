// What the АКА 32-channel receivers' programs share: their protocol table with its fresh texts,
// the file's form, the tree, the pages and the report, the header map and the check table. A
// program adds its name, title and dialogs' texts.
#pragma once

#include "ChannelMarkers.h"
#include "CheckProfile.h"

namespace aka {

CCheckProfile AkaReceiverProfile();
// The rows the receivers' protocol pages show for 32 channels only.
const CChannelMarkers& ReceiverChannelMarkers();

}  // namespace aka
