// Plane geometry: rotation, spans, crossings, feet, circles, rectangles, system regions and
// client areas, against values worked out by hand.
#include "Angles.h"
#include "Geometry.h"
#include "PointM.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace tessaprim;

::testing::AssertionResult Is(CPoint p, int x, int y)
{
    // Returning an AssertionResult instead of a bool lets a failed check print the point that was
    // really computed.
    if (p.x == x && p.y == y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ")";
}

TEST(Geometry, RotationTurnsAboutTheOriginOrAboutACentre)
{
    CPoint p(10, 0);
    // A positive angle takes +x to -y: x' = x cos + y sin and y' = y cos - x sin, so (10, 0)
    // becomes (0, -10). RotateSize() below agrees, with (0, 10) becoming (10, 0).
    RotatePoint(p, PI_2);
    EXPECT_TRUE(Is(p, 0, -10));
    p = CPoint(3, 4);
    RotatePoint(p, PI);
    EXPECT_TRUE(Is(p, -3, -4));
    p = CPoint(10, 0);
    RotatePoint(CPoint(0, 0), p, PI_2);  // centre minus point is turned
    EXPECT_TRUE(Is(p, 0, 10));
    p = CPoint(10, 5);
    // The centre minus the point is (-5, 0), which turns into (0, 5); adding the centre gives (5,
    // 10).
    RotatePoint(CPoint(5, 5), p, PI_2);
    EXPECT_TRUE(Is(p, 5, 10));
    CSize s(0, 10);
    RotateSize(s, PI_2);
    EXPECT_EQ(s, CSize(10, 0));
    // Halves are cut towards zero: -3 / 2 gives -1. SizeDivSubLine() does the same with first
    // minus second: (1 - 4) / 2 = -1 and (0 + 3) / 2 = 1.
    EXPECT_TRUE(Is(PointDiv2(CPoint(-3, 0), CPoint(0, 4)), -1, 2));
    EXPECT_EQ(SizeDivSubLine(CPoint(1, 0), CPoint(4, -3)), CSize(-1, 1));
}

TEST(Geometry, AnglesAndLengths)
{
    EXPECT_DOUBLE_EQ(AngleLine(CPoint(1, 1), CPoint(1, 6)), PI_2);
    EXPECT_DOUBLE_EQ(LengthLine(CPoint(1, 1), CPoint(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(LengthLine(CSize(-6, 8)), 10.0);
    struct Case { double degrees; int orto, ortoX; };
    // The first flag is set within less than one degree of a multiple of 90, on both sides: 0.99
    // counts and 1.0 does not. The second tells which axis the angle is taken for, and it switches
    // between 30 and 31 degrees, not at 45.
    const Case cases[] = {{0, 1, 0},    {0.99, 1, 0},  {1.0, 0, 0},   {30, 0, 0},   {31, 0, 1},
                          {45, 0, 1},   {89.5, 1, 1},  {90.9, 1, 1},  {91.5, 0, 1}, {-180.5, 1, 0},
                          {270.2, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsOrto(GtoR(c.degrees)), c.orto) << c.degrees;
        EXPECT_EQ(IsOrtoX(GtoR(c.degrees)), c.ortoX) << c.degrees;
    }
    // Whole turns are dropped and the rest must be under one degree: 720.3 leaves 0.3 and is
    // equal. 359.5 is less than a turn, so it stays as it is and differs from 0.
    EXPECT_EQ(IsEqualAngles(GtoR(0.9), 0), 1);
    EXPECT_EQ(IsEqualAngles(GtoR(359.5), 0), 0);
    EXPECT_EQ(IsEqualAngles(GtoR(720.3), 0), 1);
    EXPECT_EQ(IsEqualAngles(0, GtoR(360)), 1);
    EXPECT_EQ(IsEqualAngles(GtoR(1.0), 0), 0);
}

TEST(Geometry, SegmentSpans)
{
    // Only the box spanned by the two ends is tested, so a caller who needs a point on the line
    // itself must check that separately. The form with three numbers does the same on one axis,
    // with the ends in either order.
    EXPECT_EQ(PointInLine(CPoint(0, 0), CPoint(10, 10), CPoint(10, 0)), 1);  // in the span, off the line
    EXPECT_EQ(PointInLine(CPoint(0, 0), CPoint(10, 10), CPoint(11, 5)), 0);
    EXPECT_EQ(PointInLine(5, 5, 5), 1);
    EXPECT_EQ(PointInLine(5, 5, 6), 0);
    EXPECT_EQ(PointInLine(10, 0, 3), 1);
}

TEST(Geometry, CrossingPointsOfTwoLines)
{
    // The result says whether the crossing lies on both segments, while the point is filled in
    // even when it does not: y = x and y = 10 - x meet at (5, 5), beyond both ends, with result 0.
    // Parallel slanted lines leave INT_MAX in both coordinates. In the last case y = 4 * 5 / 10 =
    // 2.
    struct Case { CPoint a1, a2, b1, b2; int result; CPoint r; };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 5}, {10, 15}, 0, {INT_MAX, INT_MAX}},  // parallel slanted
        {{0, 0}, {0, 10}, {0, 5}, {0, 20}, 1, {0, 5}},                // collinear vertical
        {{0, 5}, {10, 5}, {3, 0}, {3, 10}, 1, {3, 5}},                // horizontal and vertical
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 1, {5, 5}},              // slanted diagonals
        {{0, 0}, {2, 2}, {10, 0}, {8, 2}, 0, {5, 5}},                 // crossing beyond both ends
        {{0, 0}, {0, 10}, {5, 20}, {15, 20}, 0, {0, 20}},             // vertical short of horizontal
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, 0, {0, 0}},                // two horizontals apart
        {{0, 0}, {10, 5}, {4, -10}, {4, 10}, 1, {4, 2}},              // slanted and vertical
    };
    for (const Case& c : cases) {
        CPoint r;
        EXPECT_EQ(PointIntersectTwoLine(r, c.a1, c.a2, c.b1, c.b2), c.result) << c.b1.x << "," << c.b1.y;
        EXPECT_TRUE(Is(r, c.r.x, c.r.y)) << c.b1.x << "," << c.b1.y;
    }
}

TEST(Geometry, FeetOfPerpendiculars)
{
    struct Case { CPoint p, a, b; int result; CPoint foot; };
    const Case cases[] = {
        {{5, 5}, {0, 0}, {10, 0}, 1, {5, 0}},
        {{15, 3}, {0, 0}, {10, 0}, 0, {15, 0}},  // beyond b
        {{0, 10}, {0, 0}, {10, 10}, 1, {5, 5}},
        {{7, 1}, {2, 2}, {2, 2}, 1, {2, 2}},     // a segment of no length
        {{3, 3}, {0, 0}, {10, 10}, 1, {3, 3}},   // on the line: its own foot
    };
    for (const Case& c : cases) {
        // The call replaces the point with its foot, so it works on a copy. The foot is written
        // even when the result is 0, as for (15, 0) beyond the segment's end.
        CPoint p = c.p;
        EXPECT_EQ(PointIntersectNormalTriangle(p, c.a, c.b), c.result) << c.p.x << "," << c.p.y;
        EXPECT_TRUE(Is(p, c.foot.x, c.foot.y)) << c.p.x << "," << c.p.y;
    }
}

TEST(Geometry, CirclesAndRectangles)
{
    EXPECT_EQ(PtInCircle(CPoint(3, 3), CPoint(3, 3), 0), 1);
    EXPECT_EQ(PtInCircle(CPoint(3, 4), CPoint(3, 3), 0), 0);
    EXPECT_EQ(PtInCircle(3, 0, 0, 0, 3), 1);  // on the circle
    EXPECT_EQ(PtInCircle(3, 1, 0, 0, 3), 0);
    // The forms with floating point allow a small rounding error: 1e-7 still counts as the centre
    // for a radius of 0, while 0.5 is far outside a radius of 1e-7.
    EXPECT_EQ(PtInCircle(0.5, 0.0, 0.0, 0.0, 1e-7), 0);
    EXPECT_EQ(PtInCircle(1e-7, 0.0, 0.0, 0.0, 0.0), 1);
    EXPECT_EQ(PtInCircle(0.6, 0.8, 0.0, 0.0, 1.0), 1);
    // The shorter side decides: 7 / 2 = 3 is the radius, and also the y of the centre. Points at
    // distance 3 are in, those at distance 4 are out.
    const CRect rc(0, 0, 10, 7);  // radius 3 about (5, 3)
    EXPECT_EQ(PtInCircle(CPoint(8, 3), rc), 1);
    EXPECT_EQ(PtInCircle(CPoint(9, 3), rc), 0);
    EXPECT_EQ(PtInCircle(CPoint(5, 6), rc), 1);
    EXPECT_EQ(PtInCircle(CPoint(5, 7), rc), 0);
    EXPECT_EQ(RectInRect(CRect(0, 0, 10, 10), CRect(0, 0, 10, 10)), 1);
    EXPECT_EQ(RectInRect(CRect(0, 0, 11, 10), CRect(0, 0, 10, 10)), 0);
    // Only a side of no length is spread, by 2 each way: x = 5 becomes 3 to 7. The flat one ends
    // with top 7 above bottom 3 in value, so it is not normalised. The turned one has no empty
    // side and only gets its edges put in order.
    CRect thin(5, 5, 5, 9), flat(0, 5, 10, 5), turned(10, 9, 0, 1);
    PressureRect(thin, 2);
    PressureRect(flat, 2);
    PressureRect(turned, 2);
    EXPECT_EQ(thin, CRect(3, 5, 7, 9));
    EXPECT_EQ(flat, CRect(0, 7, 10, 3));
    EXPECT_EQ(turned, CRect(0, 1, 10, 9));
    RECT dialog{10, 10, 21, 21};
    MapDialogRectToView(&dialog);
    // Matches factors of 3 / 2 across and 13 / 8 down, cut to whole numbers: 21 * 3 / 2 = 31 and
    // 21 * 13 / 8 = 34.
    EXPECT_EQ(CRect(dialog), CRect(15, 16, 31, 34));
}

TEST(Geometry, PointsAreOrderedByXThenY)
{
    const CPointM p(2, 5);
    EXPECT_TRUE(p < CPoint(3, 0));
    EXPECT_TRUE(p < CPoint(2, 6));
    // Equal points are neither less nor greater, as a strict order requires. The y values count
    // only when the x values are equal.
    EXPECT_FALSE(p < CPoint(2, 5));
    EXPECT_FALSE(p > CPoint(2, 5));
    EXPECT_TRUE(p > CPoint(2, 4));
    EXPECT_TRUE(p > CPoint(1, 9));
}

CRgn Rect(int l, int t, int r, int b)
{
    CRgn rgn;
    rgn.CreateRectRgn(l, t, r, b);
    return rgn;
}

TEST(Geometry, SystemRegionsAgainstRectangles)
{
    // `none` never gets a region created, so it stands for an invalid argument; the functions must
    // answer 0 for it.
    CRgn inside = Rect(2, 2, 5, 5), apart = Rect(20, 20, 30, 30), beside = Rect(10, 0, 20, 10), none;
    const CRect rc(0, 0, 10, 10);
    EXPECT_EQ(RgnInRect(&inside, rc), 1);
    EXPECT_EQ(RgnInRect(&apart, rc), 0);
    EXPECT_EQ(RgnInRect(&beside, rc), 1);  // the union is still one rectangle
    EXPECT_EQ(RgnInRect(&inside, CRect(0, 0, 0, 10)), 0);
    EXPECT_EQ(RgnInRect(&none, rc), 0);

    CRgn a = Rect(0, 0, 10, 10), b = Rect(5, 5, 20, 20), result;
    EXPECT_EQ(RgnIntersectRgn(&a, &b, result), 1);
    // The common part runs from 5 up to but not including 10. QRegion takes width and height, so
    // the last two numbers are sizes, not corners.
    EXPECT_EQ(result.Region(), QRegion(5, 5, 5, 5));
    EXPECT_EQ(RgnIntersectRgn(&a, &apart, result), 0);
    EXPECT_EQ(RgnIntersectRgn(&a, &none, result), 0);

    CRgn cover = Rect(-1, -1, 11, 11), leftHalf = Rect(0, 0, 5, 10), small = Rect(3, 3, 6, 6);
    // 4 means that the region covers the whole rectangle. The small one lies within it, clear of
    // all its sides, and gives 0.
    EXPECT_EQ(IntersectRgnAndRect(&cover, rc), 4);
    EXPECT_EQ(IntersectRgnAndRect(&leftHalf, rc), 3);
    EXPECT_EQ(IntersectRgnAndRect(&small, rc), 0);
}

TEST(Geometry, PointsAndRegionsAgainstAClientArea)
{
    QWidget w;
    w.setGeometry(40, 30, 100, 80);
    QImage image(100, 80, QImage::Format_RGB32);
    CDC dc(&image);
    EXPECT_TRUE(Is(TestClientWndPoint(&w, &dc, CPoint(50, 40)), 50, 40));
    // A coordinate outside the area is brought to 20 pixels inside the edge it passed, each axis
    // by itself: x = -5 becomes 20 and y = 40 stays. In the next check 150 becomes 100 - 20 = 80
    // and 90 becomes 80 - 20 = 60.
    EXPECT_TRUE(Is(TestClientWndPoint(&w, &dc, CPoint(-5, 40)), 20, 40));
    EXPECT_TRUE(Is(TestClientWndPoint(&w, &dc, CPoint(150, 90)), 80, 60));

    CRgn inside = Rect(10, 10, 20, 20), edge = Rect(-5, 10, 20, 20), outside = Rect(200, 200, 210, 210);
    // 1 stands for wholly inside, 2 for crossing an edge and 0 for wholly outside.
    EXPECT_EQ(TestClientWndRect(&w, &dc, &inside, &w, nullptr), 1);
    EXPECT_EQ(TestClientWndRect(&w, &dc, &edge, &w, nullptr), 2);
    EXPECT_EQ(TestClientWndRect(&w, &dc, &outside, &w, nullptr), 0);
}

}  // namespace
