// The 3 dB band of a line filter's sweep: the points in the order they were measured (ascending
// frequency, Hz, with the attenuation in dB), the limit the attenuation at the transmit
// frequency + 3 dB. The centre is the first point of least attenuation; the upper edge lies
// between the first point above it that reaches the limit and the point before it (the centre's
// own never counts), the lower edge between the first point below the centre that falls to the
// limit and the one before it. An edge without a point before it is not found.
#pragma once

#include "BandEdgeSearch.h"

#include <utility>
#include <vector>

struct CLineFilterBand {
    double dCentre = 0.0;  // Hz, the least attenuation; 0 without points
    CBandEdges edges;
};

CLineFilterBand FindLineFilterBand(const std::vector<std::pair<double, double>>& points, double limit);

// The working attenuation, dB, of the selective voltmeter's reading `selV` over half the HF
// multimeter's `hf` (at least `hfFloor`), against the load R2 over the source R1.
double LineFilterAttenuation(double selV, double hf, double r1, double r2, double hfFloor);
