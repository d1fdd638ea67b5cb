// The edges of a band on a characteristic: over its points in ascending frequency, the upper
// edge is where the curve first crosses a limit above the centre, the lower edge where it last
// crosses it below, each by linear interpolation between the two points around the crossing. A
// response falls away from the centre (a voltage to 0.7 of its value at the centre) or rises
// (an attenuation to its value at the centre + 3 dB). A search from the ends walks from the
// first point upwards and from the last downwards to the first point inside the band, whatever
// lies between (the second line's filter pages, at 3 dB above the smallest attenuation).
#pragma once

#include <utility>
#include <vector>

struct CBandEdgeRule {
    enum class Direction { falling, rising };
    enum class Walk { fromCentre, fromEnds };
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
// The attenuation characteristic's edges at 3 dB above `minAttenuation`, from the ends.
CBandEdges FindAttenuationEdges(std::vector<std::pair<double, double>> points, double minAttenuation);
// The value at x on the straight line between the two points around it (points in any order);
// NaN outside the points.
double ValueBetweenPoints(std::vector<std::pair<double, double>> points, double x);
