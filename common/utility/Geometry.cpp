// Integer screen geometry.
#include "Geometry.h"

#include "Angles.h"
#include "Rounding.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaprim {

namespace {

// The value on the line through (u1, w1) and (u2, w2) at s on the u axis.
int ValueOnLine(int u1, int w1, int u2, int w2, int s)
{
    // Equal u values define no line over the u axis; returning w1 avoids the division by zero.
    if (u1 == u2)
        return w1;
    // The arithmetic is done in double and rounded once: on the line from (0, 0) to (10, 5), s = 4
    // gives 2.
    return round(double(s - u1) * (w2 - w1) / (u2 - u1) + w1);
}

bool InBothSpans(CPoint r, CPoint a1, CPoint a2, CPoint b1, CPoint b2)
{
    return PointInLine(a1, a2, r) && PointInLine(b1, b2, r);
}

// The top-left corner of w's window rectangle on the screen.
QPoint WindowTopLeft(QWidget* w)
{
    // A top-level window is measured from its frame, decorations included; a child widget has no
    // frame of its own, so its origin is mapped to the screen.
    return w->isWindow() ? w->frameGeometry().topLeft() : w->mapToGlobal(QPoint(0, 0));
}

CRect ClientRect(QWidget* w) { return CRect(0, 0, w->width(), w->height()); }

}  // namespace

// The point is taken to polar form, its angle reduced by a, and taken back. (10, 0) turned by pi/2
// becomes (0, -10), which is counter-clockwise where y grows downwards. Angle and length are both
// read before p is written. Each call rounds to whole units, so repeated small rotations
// accumulate error.
void RotatePoint(CPoint& p, double a)
{
    const double theta = AngleLine(p);
    const double r = LengthLine(p);
    p.x = round(r * std::cos(theta - a));
    p.y = round(r * std::sin(theta - a));
}

void RotatePoint(CPoint c, CPoint& p, double a)
{
    CPoint d = c - p;
    RotatePoint(d, a);
    p = c + d;
}

// The size is rotated as if it were a point, so its parts can turn negative: (10, 0) by pi/2
// becomes (0, -10).
void RotateSize(CSize& s, double a)
{
    CPoint p(s.cx, s.cy);
    RotatePoint(p, a);
    s = CSize(p.x, p.y);
}

// Integer division cuts toward zero, so the middle of 0 and -3 is -1.
CPoint PointDiv2(CPoint a, CPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

CSize SizeDivSubLine(CPoint a, CPoint b) { return {(a.x - b.x) / 2, (a.y - b.y) / 2}; }

// The direction runs from p1 to p2, in the range -pi to pi; swapping the points turns it by half a
// turn.
double AngleLine(CPoint p1, CPoint p2)
{
    return std::atan2(double(p2.y - p1.y), double(p2.x - p1.x));
}

double AngleLine(CPoint p) { return std::atan2(double(p.y), double(p.x)); }

double LengthLine(CPoint p1, CPoint p2)
{
    return std::hypot(double(p2.x - p1.x), double(p2.y - p1.y));
}

double LengthLine(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double LengthLine(double a, double b) { return std::hypot(a, b); }

double LengthLine(CSize s) { return std::hypot(double(s.cx), double(s.cy)); }

double LengthLine(CPoint p) { return std::hypot(double(p.x), double(p.y)); }

// The sine passes 0.5 at 30 degrees from the x axis, so a line at 40 degrees already answers 1.
// The absolute value makes the direction of the line irrelevant.
int IsOrtoX(double a) { return std::fabs(std::sin(a)) > 0.5; }

int IsOrto(double a)
{
    const double g = std::fabs(RtoG(a));
    return TruncToInt(g - DivRound(g, 90)) == 0;
}

// The difference is cut to whole degrees before full turns are taken out: differences of 0.9 and
// 360.5 degrees count as equal, one of 359.5 does not.
int IsEqualAngles(double a, double b) { return TruncToInt(RtoG(a - b)) % 360 == 0; }

// The ends may come in either order, so callers need not sort them.
int PointInLine(int a, int b, int c) { return (a <= c && c <= b) || (b <= c && c <= a); }

int PointInLine(CPoint p1, CPoint p2, CPoint p)
{
    return PointInLine(p1.x, p2.x, p.x) && PointInLine(p1.y, p2.y, p.y);
}

// Lines parallel to an axis are handled first, because the general formula divides by the height
// of a and the width of b. Each such line fixes one coordinate of r and the other is taken from
// the opposite line. r is written even when the answer is 0, so only a result of 1 makes it a
// crossing within both segments.
int PointIntersectTwoLine(CPoint& r, CPoint a1, CPoint a2, CPoint b1, CPoint b2)
{
    bool found = false;
    if (a1.x == a2.x) {
        r.x = a1.x;
        r.y = ValueOnLine(b1.x, b1.y, b2.x, b2.y, r.x);
        found = true;
    }
    if (a1.y == a2.y) {
        // r already holds the point where b passes the x of a. Here a is a single point, so a
        // different y means that b misses it.
        if (found && a1.y != r.y)
            return 0;
        r.y = a1.y;
        r.x = ValueOnLine(b1.y, b1.x, b2.y, b2.x, r.y);
        found = true;
    }
    // When both lines are vertical, different x values mean they never meet. On the same x, r is
    // at b1 by now and is tested first; failing that, it moves to a1 for the final test.
    if (b1.x == b2.x) {
        if (found && b1.x != r.x)
            return 0;
        if (found && InBothSpans(r, a1, a2, b1, b2))
            return 1;
        r.x = b1.x;
        r.y = ValueOnLine(a1.x, a1.y, a2.x, a2.y, r.x);
        found = true;
    }
    if (b1.y == b2.y) {
        if (found && b1.y != r.y)
            return 0;
        if (found && InBothSpans(r, a1, a2, b1, b2))
            return 1;
        r.y = b1.y;
        r.x = ValueOnLine(a1.y, a1.x, a2.y, a2.x, r.y);
        found = true;
    }
    if (!found) {
        const double dxA = a2.x - a1.x, dyA = a2.y - a1.y;
        const double dxB = b2.x - b1.x, dyB = b2.y - b1.y;
        // k is 1 minus the slope of b over the slope of a, so it approaches 0 as the lines become
        // parallel. r then gets the largest int in both coordinates as a mark for no crossing.
        const double k = 1.0 - (dyB * dxA) / (dxB * dyA);
        if (std::fabs(k) < 0.0001) {
            r = CPoint(2147483647, 2147483647);
        } else {
            // This is the equation of b put into that of a and solved for x. For (0, 0)-(10, 10)
            // and (0, 10)-(10, 0), k is 2 and x is 10 / 2 = 5; the next line then finds y = 5 on b
            // from the rounded x.
            r.x = round((a1.x - (b1.x * dyB - dxB * b1.y) * dxA / (dxB * dyA) - a1.y * dxA / dyA) / k);
            r.y = round((r.x - b1.x) * dyB / dxB + b1.y);
        }
    }
    return InBothSpans(r, a1, a2, b1, b2);
}

int PointIntersectNormalTriangle(CPoint& p, CPoint a, CPoint b)
{
    const double d1 = LengthLine(p, a), d2 = LengthLine(p, b), l = LengthLine(a, b);
    // Ends that coincide give no direction to project on, and l would be a zero divisor below; the
    // foot is then a itself.
    if (l < 1e-6) {
        p = a;
    } else {
        // t is the position of the foot as a fraction of ab, found from the three side lengths.
        // For a = (0, 0), b = (10, 0) and p = (3, 4) it is (25 - 65 + 100) / 200 = 0.3, so the
        // foot is (3, 0). Outside 0 to 1 the foot lies beyond an end; p is still replaced.
        const double t = (d1 * d1 - d2 * d2 + l * l) / (2.0 * l * l);
        p = CPoint(DivRound(a.x + (b.x - a.x) * t, 1), DivRound(a.y + (b.y - a.y) * t, 1));
    }
    return PointInLine(a, b, p);
}

int PtInCircle(int x, int y, int cx, int cy, int r) { return PtInCircle(CPoint(x, y), CPoint(cx, cy), r); }

int PtInCircle(CPoint p, CPoint c, int r)
{
    if (r == 0)
        return p == c;
    return LengthLine(p, c) <= r;
}

int PtInCircle(double x, double y, double cx, double cy, double r)
{
    // A radius this close to 0 is treated as a point, compared with the same tolerance on each
    // axis.
    if (std::fabs(r) < 1e-6)
        return std::fabs(x - cx) < 1e-6 && std::fabs(y - cy) < 1e-6;
    return std::hypot(cx - x, cy - y) <= r;
}

int PtInCircle(CPoint p, CRect rc)
{
    // The shorter side sets the radius, and integer division rounds it down: a 21 by 40 rectangle
    // gives 10.
    const int r = std::min(rc.Width(), rc.Height()) / 2;
    return PtInCircle(p, CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2), r);
}

// Shared edges count as inside, so a rectangle lies in itself.
int RectInRect(CRect a, CRect b)
{
    return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
}

void PressureRect(CRect& rc, int n)
{
    rc.NormalizeRect();
    if (rc.left == rc.right)
        rc.left -= n, rc.right += n;
    if (rc.top == rc.bottom)
        rc.top += n, rc.bottom -= n;
}

int RgnInRect(CRgn* rgn, CRect rc)
{
    if (rc.IsRectEmpty() || !rgn || !rgn->GetSafeHandle())
        return 0;
    CRgn rect, combined;
    rect.CreateRectRgnIndirect(&rc);
    // The polygon with all its corners at the origin encloses nothing; it gives the region a
    // handle before CombineRgn fills it. A region lying within rc adds nothing to it, so their
    // union stays one rectangle.
    const POINT origin[4] = {};
    combined.CreatePolygonRgn(origin, 4, plat::WINDING);
    return combined.CombineRgn(rgn, &rect, plat::RGN_OR) == plat::SIMPLEREGION;
}

int RgnIntersectRgn(CRgn* a, CRgn* b, CRgn& result)
{
    if (!a || !b || !a->GetSafeHandle() || !b->GetSafeHandle())
        return 0;
    if (!result.GetSafeHandle())
        result.CreateRectRgn(0, 0, 0, 0);
    // The intersection goes to a region of its own first, so result keeps its earlier content when
    // a and b do not overlap.
    CRgn both;
    both.CreateRectRgn(0, 0, 0, 0);
    const int kind = both.CombineRgn(a, b, plat::RGN_AND);
    if (kind != plat::SIMPLEREGION && kind != plat::COMPLEXREGION)
        return 0;
    result.CopyRgn(&both);
    return 1;
}

int IntersectRgnAndRect(CRgn* rgn, CRect rc)
{
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    // The strips run along the left, top, right and bottom edges and overlap at the corners, so a
    // region touching just one corner unit counts as 2.
    const CRect strips[4] = {{l, t, l + 1, b}, {l, t, r, t + 1}, {r - 1, t, r, b}, {l, b - 1, r, b}};
    return int(std::count_if(std::begin(strips), std::end(strips),
                             [&](const CRect& s) { return rgn->RectInRegion(&s); }));
}

CRect CalculateClientRect(QWidget* w)
{
    CRect rc = ClientRect(w);
    const QPoint corner = WindowTopLeft(w);
    rc.OffsetRect(corner.x(), corner.y());
    // Only the top edge moves, by the height the style gives a title bar; the bottom stays where
    // it was.
    rc.top += QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return rc;
}

CPoint TestClientWndPoint(QWidget* w, CDC* dc, CPoint p)
{
    const CRect c = ClientRect(w);
    POINT corners[2] = {c.TopLeft(), c.BottomRight()};
    dc->DPtoLP(corners, 2);
    CRect l(corners[0], corners[1]);
    // A mapping mode whose y axis points up swaps top and bottom in logical units; the comparisons
    // below need them in order.
    l.NormalizeRect();
    if (!c.PtInRect(p)) {
        // The axes are corrected independently, so a point beyond a corner is moved 20 units
        // inwards on both.
        if (p.x <= l.left)
            p.x = l.left + 20;
        if (p.x >= l.right)
            p.x = l.right - 20;
        if (p.y <= l.top)
            p.y = l.top + 20;
        if (p.y >= l.bottom)
            p.y = l.bottom - 20;
    }
    return p;
}

int TestClientWndRect(QWidget* view, CDC* dc, CRgn* rgn, QWidget* w, CDC*)
{
    CRect r = ClientRect(w);
    const QPoint corner = WindowTopLeft(w);
    r.OffsetRect(corner.x(), corner.y());
    r.NormalizeRect();
    // The rectangle of w goes from screen to view coordinates and then to the logical units of dc,
    // which it needs before it can be combined with rgn.
    const QPoint topLeft = view->mapFromGlobal(QPoint(r.left, r.top));
    const QPoint bottomRight = view->mapFromGlobal(QPoint(r.right, r.bottom));
    r = CRect(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
    dc->DPtoLP(&r);
    CRgn area, combined;
    area.CreateRectRgnIndirect(&r);
    const POINT origin[4] = {};
    combined.CreatePolygonRgn(origin, 4, plat::WINDING);
    const int kind = combined.CombineRgn(rgn, &area, plat::RGN_AND);
    if (kind == plat::RGN_ERROR || kind == plat::NULLREGION)
        return 0;
    // The answer is 0 without an overlap, 1 when the overlap stays clear of the border strips of
    // w's rectangle, and 2 when it reaches one of them.
    return IntersectRgnAndRect(&combined, r) == 0 ? 1 : 2;
}

void MapDialogRectToView(RECT* r)
{
    // The scaled values are cut, not rounded: a bottom of 50 becomes 81.25 and ends as 81.
    r->left = TruncToInt(r->left * 1.5);
    r->right = TruncToInt(r->right * 1.5);
    r->top = TruncToInt(r->top * 1.625);
    r->bottom = TruncToInt(r->bottom * 1.625);
}

}  // namespace tessaprim
