// The edges of a band on a characteristic: over its points in ascending frequency, the upper
// edge is where the curve first crosses a limit above the centre, the lower edge where it last
// crosses it below, each by linear interpolation between the two points around the crossing. A
// response falls away from the centre (a voltage to 0.7 of its value at the centre) or rises
// (an attenuation to its value at the centre + 3 dB). A search from the ends walks from the
// first point upwards and from the last downwards to the first point inside the band, whatever
// lies between (the second line's filter pages, at 3 dB above the smallest attenuation). A
// search outwards walks through the centre from the far end: the lower edge lies before the
// first point below the centre past the limit met walking down from the last point, the upper
// edge before the first point above it past the limit met walking up from the first point.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace graph {
class CGraphWnd;
}

struct CBandEdgeRule {
    enum class Direction { falling, rising };
    enum class Walk { fromCentre, fromEnds, outwards };
    double dLimit = 0.0;
    Direction direction = Direction::falling;
    Walk walk = Walk::fromCentre;
    double dCentreTolerance = 0.01;  // Hz: the point taken as the centre
};

struct CBandEdges {
    double dLower = -1.0;  // -1: not found
    double dUpper = -1.0;
    bool Found() const { return dLower > 0.0 && dUpper > 0.0; }
};

// The points in any order (the search sorts them by frequency, keeping equal ones in order).
// The centre is not used by a search from the ends.
CBandEdges FindBandEdges(std::vector<std::pair<double, double>> points, double centre, const CBandEdgeRule& rule);
// The same over the points of a page's graph.
CBandEdges FindBandEdges(graph::CGraphWnd& graph, double centre, const CBandEdgeRule& rule);

// Where a page shows a band: its edges, width and geometric mean, in kHz ("%0.3f"); and the
// band of its range row and the norm of the width ("%0.1f...%0.1f" kHz).
struct CBandCells {
    int nLower = 2, nUpper = 3, nWidth = 4, nMean = 6;
    int nRangeBand = 1, nNorm = 5;
};

// A range row of a band check: the frequencies it covers and the norm of the band's width, Hz.
struct CBandRange {
    double bandLow, bandHigh, normLow, normHigh;
};
void WriteRangeCells(std::vector<std::string>& cells, const CBandRange& range, const CBandCells& at = {});
// The band written into the cells; false, and nothing written, while an edge is missing (a lone
// edge makes no band).
bool WriteBandCells(std::vector<std::string>& cells, const CBandEdges& edges, const CBandCells& at = {});
// Each edge found into its cell, and the band as above once both are; whether both were.
bool WriteFoundEdges(std::vector<std::string>& cells, const CBandEdges& edges, const CBandCells& at = {});
// The attenuation characteristic's edges at 3 dB above `minAttenuation`, from the ends.
CBandEdges FindAttenuationEdges(std::vector<std::pair<double, double>> points, double minAttenuation);
// The value at x on the straight line between the two points around it (points in any order);
// NaN outside the points.
double ValueBetweenPoints(std::vector<std::pair<double, double>> points, double x);
