// The attenuation graph of the receiver: the kept-points graph with one unit type, dB, whose
// measured and loaded points are kept as they come and drawn as given, in ascending frequency;
// two points at one frequency (a file may hold them) are both kept.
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
