// A point with an order (first x, then y), for sorted lists of points.
#pragma once

#include "platform/gdi.h"

namespace tessaprim {

class CPointM : public plat::CPoint {
public:
    CPointM() = default;
    CPointM(int x0, int y0) : plat::CPoint(x0, y0) {}
    CPointM(plat::CPoint p) : plat::CPoint(p) {}
    CPointM& operator=(const CPointM&) = default;
    CPointM& operator=(plat::POINT p)
    {
        x = p.x, y = p.y;
        return *this;
    }
    int operator<(plat::POINT q) const { return x < q.x || (x == q.x && y < q.y); }
    int operator>(plat::POINT q) const { return *this != q && !(*this < q); }
};

}  // namespace tessaprim
