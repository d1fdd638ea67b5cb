// The utility library's own region: a rectangle, a circle inscribed in a rectangle or a
// polygon, held as its vertices in order with a bounding box and an inside point, in logical
// integer coordinates. It never makes a system region.
#pragma once

#include "Colour.h"
#include "Geometry.h"

#include <cstdint>
#include <vector>

namespace plat {
class Archive;
}

namespace tessaprim {

class CMRgn {
public:
    enum : uint16_t { kindEmpty = 0, kindRect = 1, kindPolygon = 2, kindCircle = 3 };
    // The most points a polygon of the clipping holds.
    static constexpr int maxClipPoints = 200;

    CMRgn() = default;
    CMRgn(const CMRgn&) = default;
    CMRgn& operator=(const CMRgn&) = default;
    virtual ~CMRgn() = default;
    // Same kind, vertex count, box and rectangle; the vertices themselves are not compared.
    int operator==(const CMRgn& other) const;

    int CreateRectRgn(int left, int top, int right, int bottom);
    int CreateRectRgn(const CRect& rc) { return CreateRectRgn(rc.left, rc.top, rc.right, rc.bottom); }
    int CreateRectRgn(const RECT* rc) { return CreateRectRgn(CRect(*rc)); }
    int CreateCircleRgn(int left, int top, int right, int bottom);
    int CreateCircleRgn(const RECT* rc) { return CreateCircleRgn(rc->left, rc->top, rc->right, rc->bottom); }
    int SetRectRgn(const RECT* rc);
    int SetCircleRgn(const RECT* rc);
    // The mode is accepted and not used.
    int CreatePolygonRgn(const POINT* points, int count, int mode);

    int OffsetRgn(int dx, int dy);
    int OffsetRgn(POINT offset) { return OffsetRgn(offset.x, offset.y); }
    int DeleteObject();
    int IsEmptyRgn() const { return m_nType == kindEmpty; }
    void DrawRgn(CDC* dc, COLORREF colour) const;

    int PtInRegion(CPoint pt) const;
    // Also in when a corner of rc is.
    int PtInRegion(CPoint pt, const CRect* rc) const;
    int RgnInRect(CRect rc) const;
    int UnionRectRgn(const CMRgn* other);
    int GetRgnBox(CRect& box) const;
    int CopyRgn(const CMRgn* src);
    int IntersectRgn(const CMRgn* other);
    // Clips the polygon in against every edge of this region; out holds maxClipPoints.
    void InersectPolygon(const POINT* in, uint16_t inCount, POINT* out, uint16_t& outCount);

    // The vertices only, as the class library's array of points keeps them: a count, then x
    // and y of each as 32-bit numbers. Loading leaves the kind, box and inside point alone.
    void Serialize(plat::Archive& ar);

    uint16_t Kind() const { return m_nType; }
    int GetSize() const { return int(m_points.size()); }
    const CPoint& operator[](int i) const { return m_points[i]; }
    CPoint InsidePoint() const { return m_ptInside; }
    CRect Rect() const { return m_rcRect; }

private:
    int TestRectRgn();
    void SetPointRectRgn(const CRect* rc);
    int TestEmptyRgn();
    void CalcRgnBox();
    void CalcInsidePoint();
    int PtInCircleRegion(CPoint pt) const;
    int PtInPolyRegion(CPoint pt) const;
    int Inside(CPoint a, CPoint b, CPoint p) const;

    std::vector<CPoint> m_points;
    uint16_t m_nType = kindEmpty;
    CRect m_rcBox;
    CRect m_rcRect;
    CPoint m_ptInside;
    double m_dAngle = 0.0;
};

// 0 for an empty rectangle, a null or empty region; else the region's RgnInRect.
int RgnInRect(CMRgn* region, CRect rect);
// result := a clipped by b; 0 when a or b is null or a is empty.
int RgnIntersectRgn(CMRgn* a, CMRgn* b, CMRgn& result);

}  // namespace tessaprim
