// WriteChannelMarkers: the labels or blanks, then the display cells.
#include "ChannelMarkers.h"

#include "ProtocolData.h"

#include <cstdlib>

// Rewrites the label and display cells in the protocol from the channel count stored there, so the
// count must be written before the call.
void WriteChannelMarkers(const CChannelMarkers& markers, ProtocolData& protocol)
{
    std::string count;
    GetProtocolValue(protocol, markers.nCountType, markers.nCountCell, count);
    const bool full = std::atof(count.c_str()) == markers.dFullCount;
    if (full) {
        for (const auto& [cell, text] : markers.labels)
            SetProtocolValue(protocol, markers.nLabelType, cell, text);
    } else {
        for (int cell : markers.blankCells)
            SetProtocolValue(protocol, markers.nLabelType, cell, markers.blank);
    }
    // Runs for either outcome, and last, so a cell also listed among the labels or blanks ends
    // with the marker text.
    for (const auto& [type, cell] : markers.markerCells)
        SetProtocolValue(protocol, type, cell, full ? markers.shown : markers.hidden);
}
