// The protocol pages of the АКА programs show some rows only for the full set of channels: after
// the header's OK the number of channels in the header decides whether the rows' labels are
// written out or blanked, and whether the display cells other checks' templates read say
// "_inline_" or "none". A program passes its cells.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ProtocolData;

struct CChannelMarkers {
    // Where the number of channels is (read as a floating-point number) and the full set.
    int nCountType = 2;
    int nCountCell = 0;
    double dFullCount = 32.0;
    // The header's label cells and their texts for the full set.
    int nLabelType = 2;
    std::vector<std::pair<int, std::string>> labels;
    // The header cells blanked for any other number, the label cells among them.
    std::vector<int> blankCells;
    std::string blank = "</u>&nbsp;<u>";
    // The display cells, {type, cell}, and their two texts.
    std::vector<std::pair<int, int>> markerCells;
    std::string shown = "_inline_";
    std::string hidden = "none";
};

// The cells rewritten from the header's number of channels.
void WriteChannelMarkers(const CChannelMarkers& markers, ProtocolData& protocol);
