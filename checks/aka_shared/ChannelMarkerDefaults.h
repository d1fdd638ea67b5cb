// The fresh texts of the cells the channel markers rewrite: what the header's OK would write for
// that number of channels, the number itself first.
#pragma once

#include "ChannelMarkers.h"
#include "CheckProfile.h"

#include <string>
#include <vector>

std::vector<CCheckProfile::CellDefault> ChannelMarkerDefaults(const CChannelMarkers& markers,
                                                              const std::string& channels);
