// ChannelMarkerDefaults: the markers' rule read for a fresh table.
#include "ChannelMarkerDefaults.h"

#include <cstdlib>

// Builds the default cells for a table that has no protocol yet, choosing labels or blanks by the
// same comparison as WriteChannelMarkers; the two must be changed together.
std::vector<CCheckProfile::CellDefault> ChannelMarkerDefaults(const CChannelMarkers& markers,
                                                              const std::string& channels)
{
    std::vector<CCheckProfile::CellDefault> defaults = {{markers.nCountType, markers.nCountCell, channels}};
    // Text without a leading number reads as 0, so with a full count of 32 it gives blanks and
    // hidden markers.
    const bool full = std::atof(channels.c_str()) == markers.dFullCount;
    if (full) {
        for (const auto& [cell, text] : markers.labels)
            defaults.push_back({markers.nLabelType, cell, text});
    } else {
        for (int cell : markers.blankCells)
            defaults.push_back({markers.nLabelType, cell, markers.blank});
    }
    for (const auto& [type, cell] : markers.markerCells)
        defaults.push_back({type, cell, full ? markers.shown : markers.hidden});
    return defaults;
}
