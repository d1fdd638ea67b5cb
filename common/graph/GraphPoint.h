// One plotted point of a graph window: where it is and the colour it was added in.
#pragma once

#include "platform/gdi.h"

#include <cmath>

namespace graph {

struct GraphPoint {
    double x;
    double y;
    plat::COLORREF colour;

    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

}  // namespace graph
