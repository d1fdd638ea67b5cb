// The utility library's own region.
#include "MRgn.h"

#include "Angles.h"
#include "Vim.h"

#include "platform/archive.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tessaprim {

// Builds, moves, tests and clips a region held as vertices plus derived data: a box, a rectangle
// and an inside point. Creation sets the vertices and kind first, then the box, tests that box for
// emptiness and only then averages the vertices into the inside point. Polygon clipping uses that
// point to tell which side of a sloping edge is inside, so it has to match the vertices. A circle
// keeps the four corners of its rectangle as vertices, so code that walks the vertices sees the
// rectangle.
int CMRgn::operator==(const CMRgn& other) const
{
    return m_nType == other.m_nType && m_points.size() == other.m_points.size() &&
           m_rcBox == other.m_rcBox && m_rcRect == other.m_rcRect;
}

void CMRgn::SetPointRectRgn(const CRect* rc)
{
    // Inside depends on this order: the top edge runs right, the right edge down, the bottom edge
    // left and the left edge up. Reversed, its axis-parallel tests would keep the outer side.
    m_points = {{rc->left, rc->top}, {rc->right, rc->top}, {rc->right, rc->bottom}, {rc->left, rc->bottom}};
}

int CMRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    m_rcRect = CRect(left, top, right, bottom);
    m_rcRect.NormalizeRect();
    SetPointRectRgn(&m_rcRect);
    m_nType = kindRect;
    m_rcBox = m_rcRect;
    // Needs m_rcBox already set. Returning here also keeps CalcInsidePoint from dividing by zero,
    // as an empty region has no vertices left.
    if (TestEmptyRgn())
        return 0;
    CalcInsidePoint();
    return 1;
}

int CMRgn::CreateCircleRgn(int left, int top, int right, int bottom)
{
    const int result = CreateRectRgn(left, top, right, bottom);
    m_nType = kindCircle;
    return result;
}

int CMRgn::SetRectRgn(const RECT* rc)
{
    // A circle takes the path below and keeps its kind; an empty region or a polygon is rebuilt as
    // a rectangle.
    if (m_nType != kindRect && m_nType != kindCircle)
        return CreateRectRgn(rc);
    m_rcRect = CRect(*rc);
    m_rcRect.NormalizeRect();
    SetPointRectRgn(&m_rcRect);
    m_rcBox = m_rcRect;
    if (TestEmptyRgn())
        return 0;
    CalcInsidePoint();
    return 1;
}

int CMRgn::SetCircleRgn(const RECT* rc)
{
    const int result = SetRectRgn(rc);
    m_nType = kindCircle;
    return result;
}

int CMRgn::CreatePolygonRgn(const POINT* points, int count, int)
{
    if (count <= 0) {
        DeleteObject();
        return 0;
    }
    m_points.assign(points, points + count);
    m_nType = kindPolygon;
    // Must precede CalcRgnBox, which copies m_rcRect for a rectangle but scans the vertices of a
    // polygon.
    if (TestRectRgn())
        m_nType = kindRect;
    CalcRgnBox();
    if (TestEmptyRgn())
        return 0;
    CalcInsidePoint();
    return 1;
}

int CMRgn::TestRectRgn()
{
    if (m_nType != kindPolygon || m_points.size() != 4)
        return 0;
    const CPoint* p = m_points.data();
    // The first edge must be horizontal: (0,0) (10,0) (10,5) (0,5) becomes a rectangle, while the
    // same corners starting down the left side stay a polygon.
    if (p[0].y != p[1].y || p[1].x != p[2].x || p[2].y != p[3].y || p[3].x != p[0].x)
        return 0;
    m_rcRect = CRect(p[0].x, p[0].y, p[2].x, p[2].y);
    m_rcRect.NormalizeRect();
    SetPointRectRgn(&m_rcRect);
    return 1;
}

void CMRgn::CalcRgnBox()
{
    if (m_nType == kindRect || m_nType == kindCircle) {
        m_rcBox = m_rcRect;
    } else if (m_nType == kindPolygon) {
        // Starts inside out, so the first vertex sets all four sides.
        m_rcBox = CRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (const CPoint& p : m_points) {
            m_rcBox.left = std::min(m_rcBox.left, p.x);
            m_rcBox.top = std::min(m_rcBox.top, p.y);
            m_rcBox.right = std::max(m_rcBox.right, p.x);
            m_rcBox.bottom = std::max(m_rcBox.bottom, p.y);
        }
    }
}

int CMRgn::TestEmptyRgn()
{
    // A flat shape counts as empty: vertices that all have y = 5 give a box of height 0.
    if (m_rcBox.Width() != 0 && m_rcBox.Height() != 0)
        return 0;
    DeleteObject();
    return 1;
}

void CMRgn::CalcInsidePoint()
{
    // 64-bit sums keep large coordinates from overflowing. Corners (0,0) (10,0) (10,5) (0,5) sum
    // to 20 and 10, giving (5,2) after truncation.
    int64_t sx = 0, sy = 0;
    for (const CPoint& p : m_points)
        sx += p.x, sy += p.y;
    const int64_t n = int64_t(m_points.size());
    m_ptInside = CPoint(int(sx / n), int(sy / n));
}

int CMRgn::OffsetRgn(int dx, int dy)
{
    if (m_nType == kindEmpty)
        return m_nType;
    for (CPoint& p : m_points)
        p.Offset(dx, dy);
    m_rcBox.OffsetRect(dx, dy);
    m_ptInside.Offset(dx, dy);
    if (m_nType == kindRect || m_nType == kindCircle)
        m_rcRect.OffsetRect(dx, dy);
    return m_nType;
}

int CMRgn::DeleteObject()
{
    m_points.clear();
    m_rcBox = m_rcRect = CRect();
    m_nType = kindEmpty;
    return 1;
}

void CMRgn::DrawRgn(CDC* dc, COLORREF colour) const
{
    plat::CPen* previous = dc->SelectObject(GetMyPen(colour));
    dc->Polygon(m_points.data(), int(m_points.size()));
    dc->SelectObject(previous);
}

int CMRgn::PtInRegion(CPoint pt) const
{
    switch (m_nType) {
    case kindRect: return m_rcRect.PtInRect(pt);
    case kindPolygon: return PtInPolyRegion(pt);
    case kindCircle: return PtInCircleRegion(pt);
    default: return 0;
    }
}

int CMRgn::PtInRegion(CPoint pt, const CRect* rc) const
{
    if (PtInRegion(pt))
        return 1;
    if (!rc)
        return 0;
    const CPoint corners[4] = {{rc->left, rc->top}, {rc->right, rc->bottom}, {rc->left, rc->bottom},
                               {rc->right, rc->top}};
    return std::any_of(std::begin(corners), std::end(corners), [&](CPoint c) { return PtInRegion(c); });
}

int CMRgn::PtInCircleRegion(CPoint pt) const { return PtInCircle(pt, m_rcRect); }

int CMRgn::PtInPolyRegion(CPoint pt) const
{
    bool in = false;
    const size_t n = m_points.size();
    for (size_t i = 0; i < n; ++i) {
        const CPoint& a = m_points[i];
        const CPoint& b = m_points[(i + 1) % n];
        // Counts the edges crossed by a ray going right from pt; an odd count means inside. Taking
        // the lower y as excluded and the upper as included counts a vertex passed between two
        // edges once, and skips horizontal edges, so the division below never has a zero divisor.
        if ((a.y < pt.y && pt.y <= b.y) || (b.y < pt.y && pt.y <= a.y)) {
            // Offset from a.x at which the edge reaches pt.y. For pt (2,3) and the edge (10,0) to
            // (0,10), q is -3 and pt.x - a.x is -8, so the crossing lies to the right and toggles
            // the result.
            const int64_t q = int64_t(pt.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (pt.x - a.x < q)
                in = !in;
        }
    }
    return in;
}

int CMRgn::RgnInRect(CRect rc) const
{
    if (m_nType == kindEmpty)
        return 0;
    return std::all_of(m_points.begin(), m_points.end(), [&](CPoint p) { return rc.PtInRect(p); });
}

int CMRgn::UnionRectRgn(const CMRgn* other)
{
    if (other) {
        CRect box;
        // The result is the rectangle around both boxes, including any gap between them, whatever
        // kinds the two regions had.
        box.UnionRect(m_rcBox, other->m_rcBox);
        CreateRectRgn(box);
    }
    return m_nType;
}

int CMRgn::GetRgnBox(CRect& box) const
{
    box = m_rcBox;
    return m_nType;
}

int CMRgn::CopyRgn(const CMRgn* src)
{
    // m_dAngle is left out because InersectPolygon sets it anew for each edge.
    if (src) {
        m_points = src->m_points;
        m_rcBox = src->m_rcBox;
        m_rcRect = src->m_rcRect;
        m_ptInside = src->m_ptInside;
        m_nType = src->m_nType;
    }
    return m_nType;
}

int CMRgn::Inside(CPoint a, CPoint b, CPoint p) const
{
    // Axis-parallel edges are decided by their direction alone, and points on the edge count as
    // inside.
    if (a.x == b.x || a.y == b.y) {
        const int dx = b.x - a.x, dy = b.y - a.y;
        return (dx > 0 && p.y >= b.y) || (dx < 0 && p.y <= b.y) || (dy > 0 && p.x <= b.x) ||
               (dy < 0 && p.x >= b.x);
    }
    CPoint foot = p;
    PointIntersectNormalTriangle(foot, a, b);
    const double beta = AngleLine(p, foot);
    // For a sloping edge, p is inside when its direction to the edge is less than 90 degrees from
    // m_dAngle, the direction from the inside point, which the caller must have set for this same
    // edge.
    return std::fabs(RtoG(m_dAngle - beta)) < 90.0;
}

void CMRgn::InersectPolygon(const POINT* in, uint16_t inCount, POINT* out, uint16_t& outCount)
{
    std::vector<CPoint> work(in, in + std::min<int>(inCount, maxClipPoints));
    const size_t m = m_points.size();
    // Points beyond the limit are dropped, so the result fits an out array of maxClipPoints.
    auto append = [](std::vector<CPoint>& polygon, CPoint p) {
        if (polygon.size() < size_t(maxClipPoints))
            polygon.push_back(p);
    };
    std::vector<CPoint> clipped;
    for (size_t j = 0; j < m; ++j) {
        const CPoint a = m_points[j], b = m_points[(j + 1) % m];
        CPoint foot = m_ptInside;
        PointIntersectNormalTriangle(foot, a, b);
        // Has to be set before the Inside calls for this edge.
        m_dAngle = AngleLine(m_ptInside, foot);
        clipped.clear();
        if (!work.empty()) {
            // Starting from the last point makes the closing side of the polygon the first one
            // handled.
            CPoint s = work.back();
            for (const CPoint& e : work) {
                CPoint x;
                if (Inside(a, b, e)) {
                    if (!Inside(a, b, s)) {
                        // Entering adds the crossing before the end point, leaving adds the
                        // crossing alone. Against a top edge at y = 0, the side from (5,-5) to
                        // (5,5) adds (5,0) and then (5,5).
                        PointIntersectTwoLine(x, s, e, a, b);
                        append(clipped, x);
                    }
                    append(clipped, e);
                } else if (Inside(a, b, s)) {
                    PointIntersectTwoLine(x, s, e, a, b);
                    append(clipped, x);
                }
                s = e;
            }
        }
        // The next edge clips what this one left.
        work = clipped;
    }
    if (m == 0)
        clipped.clear();
    outCount = uint16_t(clipped.size());
    std::copy(clipped.begin(), clipped.end(), out);
}

int CMRgn::IntersectRgn(const CMRgn* other)
{
    if (!other)
        return 0;
    const auto rectLike = [](uint16_t kind) { return kind == kindRect || kind == kindCircle; };
    // Circles are clipped as their rectangles, and the result is a plain rectangle.
    if (rectLike(m_nType) && rectLike(other->m_nType)) {
        CRect both;
        if (!both.IntersectRect(m_rcRect, other->m_rcRect)) {
            DeleteObject();
            return 0;
        }
        return CreateRectRgn(both);
    }
    POINT clipped[maxClipPoints];
    uint16_t count = 0;
    const uint16_t inCount = uint16_t(std::min<size_t>(other->m_points.size(), maxClipPoints));
    InersectPolygon(other->m_points.data(), inCount, clipped, count);
    // Fewer than three points enclose no area, so the region becomes empty.
    if (count > 2)
        return CreatePolygonRgn(clipped, count, plat::ALTERNATE);
    DeleteObject();
    return 0;
}

void CMRgn::Serialize(plat::Archive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(uint32_t(m_points.size()));
        for (const CPoint& p : m_points)
            ar << int32_t(p.x) << int32_t(p.y);
        return;
    }
    m_points.resize(ar.ReadCount(2 * sizeof(int32_t)));
    for (CPoint& p : m_points)
        ar >> p.x >> p.y;
}

int RgnInRect(CMRgn* region, CRect rect)
{
    if (rect.IsRectEmpty() || !region || region->IsEmptyRgn())
        return 0;
    return region->RgnInRect(rect);
}

int RgnIntersectRgn(CMRgn* a, CMRgn* b, CMRgn& result)
{
    if (!a || !b || a->IsEmptyRgn())
        return 0;
    // Working on a copy leaves a unchanged. The result must not be the same object as b, or the
    // copy would overwrite b before it is used.
    result.CopyRgn(a);
    return result.IntersectRgn(b);
}

}  // namespace tessaprim
