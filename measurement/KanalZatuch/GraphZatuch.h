// The attenuation graph of the receiver: the kept-points graph with one unit type, dB, whose
// measured and loaded points are kept in ascending frequency, one per frequency, and drawn as
// given.
#pragma once

#include "GraphKeptPoints.h"

namespace ferrostek {

class CGraphZatuch : public graph::CGraphKeptPoints {
public:
    CGraphZatuch();

    // A point kept and drawn as given (attenuation, dB).
    void AddPointToColl(double& x, double& y);
    // Only the drawn points emptied.
    void ClearBase() { graph::CGraphWnd::ClearColl(); }
};

}  // namespace ferrostek
