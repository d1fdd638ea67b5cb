// The library's own regions: shapes, recognition of rectangles, points, clipping and drawing,
// against cases worked out by hand.
#include "MRgn.h"
#include "Vim.h"

#include "platform/archive.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tessaprim;

// The points are taken by value, so CreatePolygonRgn() gets a pointer to data it may write to.
CMRgn Polygon(std::vector<POINT> points)
{
    CMRgn rgn;
    rgn.CreatePolygonRgn(points.data(), int(points.size()), plat::ALTERNATE);
    return rgn;
}

CRect Box(const CMRgn& rgn)
{
    CRect box;
    rgn.GetRgnBox(box);
    return box;
}

// Pairs can be compared and printed by the test library, so a failed check shows both lists of
// vertices.
std::vector<std::pair<int, int>> Vertices(const CMRgn& rgn)
{
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < rgn.GetSize(); ++i)
        v.emplace_back(rgn[i].x, rgn[i].y);
    return v;
}

using V = std::vector<std::pair<int, int>>;

TEST(MRgn, RectanglesAreRecognisedOnlyWithAHorizontalFirstEdge)
{
    CMRgn rect = Polygon({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    EXPECT_EQ(rect.Kind(), CMRgn::kindRect);
    EXPECT_EQ(rect.Rect(), CRect(0, 0, 10, 5));
    // The order of the corners does not matter as long as the first edge is horizontal. The
    // rectangle is stored from its left-top corner on, so code must not rely on getting its own
    // vertex order back.
    CMRgn backwards = Polygon({{10, 5}, {0, 5}, {0, 0}, {10, 0}});
    EXPECT_EQ(backwards.Kind(), CMRgn::kindRect);
    EXPECT_EQ(Vertices(backwards), (V{{0, 0}, {10, 0}, {10, 5}, {0, 5}}));  // laid anew
    EXPECT_EQ(Polygon({{0, 0}, {0, 5}, {10, 5}, {10, 0}}).Kind(), CMRgn::kindPolygon);

    CMRgn triangle = Polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(Box(triangle), CRect(0, 0, 10, 10));
    // The mean of the vertices in whole numbers: (0 + 10 + 0) / 3 = 3 on each axis.
    EXPECT_EQ(triangle.InsidePoint(), CPoint(3, 3));
    CMRgn flat;
    // Three points on one line enclose nothing, so no region is made. The same holds for no points
    // at all and for a rectangle of no width.
    EXPECT_EQ(flat.CreatePolygonRgn(std::vector<POINT>{{0, 0}, {5, 0}, {10, 0}}.data(), 3, 0), 0);
    EXPECT_TRUE(flat.IsEmptyRgn());
    EXPECT_EQ(flat.CreatePolygonRgn(nullptr, 0, 0), 0);
    EXPECT_EQ(flat.CreateRectRgn(5, 5, 5, 9), 0);
    EXPECT_EQ(flat.GetSize(), 0);
}

TEST(MRgn, CirclesKeepTheirKind)
{
    CMRgn circle;
    EXPECT_EQ(circle.CreateCircleRgn(0, 0, 0, 10), 0);  // empty, yet a circle with no vertices
    EXPECT_EQ(circle.Kind(), CMRgn::kindCircle);
    EXPECT_EQ(circle.IsEmptyRgn(), 0);
    EXPECT_EQ(circle.GetSize(), 0);
    // The corners are given in reverse and are put in order. A circle that is not empty stores the
    // four corners of its bounding square as vertices.
    EXPECT_EQ(circle.CreateCircleRgn(10, 10, 0, 0), 1);
    EXPECT_EQ(Vertices(circle), (V{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    const RECT other{2, 2, 6, 8};
    // A circle stays a circle in the new rectangle, while a polygon becomes a rectangle.
    // SetCircleRgn() changes the kind in any case shown here.
    EXPECT_EQ(circle.SetRectRgn(&other), 1);
    EXPECT_EQ(circle.Kind(), CMRgn::kindCircle);
    CMRgn polygon = Polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(polygon.SetRectRgn(&other), 1);
    EXPECT_EQ(polygon.Kind(), CMRgn::kindRect);
    EXPECT_EQ(polygon.SetCircleRgn(&other), 1);
    EXPECT_EQ(polygon.Kind(), CMRgn::kindCircle);
}

TEST(MRgn, PointsInRegions)
{
    CMRgn rect, circle;
    rect.CreateRectRgn(0, 0, 10, 5);
    circle.CreateCircleRgn(0, 0, 10, 10);
    // A U shape: the gap runs from x = 3 to 7 below y = 3. So (5, 5) is out though it is inside
    // the box, while (1, 5) and (8, 8) are in the arms and (5, 2) is in the base.
    const CMRgn notch = Polygon({{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}});
    const CMRgn triangle = Polygon({{0, 0}, {10, 0}, {0, 10}});
    struct Case { const CMRgn* rgn; CPoint p; int in; };
    // Borders differ by kind. A rectangle leaves out its right and bottom edges, while a circle
    // includes its rim: (10, 5) is at distance 5 from the centre. (9, 9) is about 5.66 away and
    // out.
    const Case cases[] = {
        {&rect, {0, 0}, 1},     {&rect, {9, 4}, 1},      {&rect, {10, 0}, 0},   {&rect, {0, 5}, 0},
        {&circle, {10, 5}, 1},  {&circle, {5, 0}, 1},    {&circle, {9, 9}, 0},  {&notch, {5, 5}, 0},
        {&notch, {1, 5}, 1},    {&notch, {8, 8}, 1},     {&notch, {5, 2}, 1},   {&notch, {11, 5}, 0},
        {&triangle, {2, 2}, 1}, {&triangle, {6, 6}, 0},  {&triangle, {0, 5}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rgn->PtInRegion(c.p), c.in) << c.p.x << "," << c.p.y;
    const CRect corners(-5, -5, 1, 1);  // its right-bottom corner lies in the rectangle
    // The point itself is outside; the corner (1, 1) of the second argument is enough for a hit.
    // With null only the point counts.
    EXPECT_EQ(rect.PtInRegion(CPoint(20, 20), &corners), 1);
    EXPECT_EQ(rect.PtInRegion(CPoint(20, 20), nullptr), 0);
    EXPECT_EQ(CMRgn().PtInRegion(CPoint(0, 0)), 0);
}

TEST(MRgn, RegionsInRectangles)
{
    CMRgn rect;
    rect.CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(rect.RgnInRect(CRect(0, 0, 10, 10)), 0);  // right and bottom corners lie outside
    // One more pixel each way is needed because the corner (10, 10) must itself lie in the
    // rectangle, whose right and bottom edges do not belong to it.
    EXPECT_EQ(rect.RgnInRect(CRect(0, 0, 11, 11)), 1);
    EXPECT_EQ(RgnInRect(&rect, CRect(0, 0, 11, 11)), 1);
    EXPECT_EQ(RgnInRect(&rect, CRect(0, 0, 0, 11)), 0);
    // The cast names the pointer type and with it the overload for the library's own regions.
    EXPECT_EQ(RgnInRect(static_cast<CMRgn*>(nullptr), CRect(0, 0, 11, 11)), 0);
    CMRgn empty;
    EXPECT_EQ(RgnInRect(&empty, CRect(0, 0, 11, 11)), 0);
}

TEST(MRgn, OffsetUnionCopyAndEquality)
{
    CMRgn rect;
    rect.CreateRectRgn(0, 0, 10, 5);
    EXPECT_EQ(rect.OffsetRgn(3, -2), CMRgn::kindRect);
    EXPECT_EQ(rect.Rect(), CRect(3, -2, 13, 3));
    EXPECT_EQ(Box(rect), CRect(3, -2, 13, 3));
    // The inside point moves along with the vertices: (3 + 13) / 2 = 8, and (-2 + 3) / 2 is cut to
    // 0.
    EXPECT_EQ(rect.InsidePoint(), CPoint(8, 0));
    CMRgn empty;
    EXPECT_EQ(empty.OffsetRgn(5, 5), CMRgn::kindEmpty);
    EXPECT_EQ(Box(empty), CRect());

    CMRgn small;
    small.CreateRectRgn(0, 0, 5, 5);
    const CMRgn triangle = Polygon({{10, 10}, {20, 10}, {10, 30}});
    // The union is the rectangle around both boxes, (0, 0, 5, 5) and (10, 10, 20, 30), so it also
    // takes in area that belongs to neither. An empty or null argument leaves it as it was.
    EXPECT_EQ(small.UnionRectRgn(&triangle), CMRgn::kindRect);
    EXPECT_EQ(small.Rect(), CRect(0, 0, 20, 30));
    EXPECT_EQ(small.UnionRectRgn(&empty), CMRgn::kindRect);
    EXPECT_EQ(small.Rect(), CRect(0, 0, 20, 30));
    EXPECT_EQ(small.UnionRectRgn(nullptr), CMRgn::kindRect);

    CMRgn copy;
    EXPECT_EQ(copy.CopyRgn(&triangle), CMRgn::kindPolygon);
    EXPECT_EQ(Vertices(copy), Vertices(triangle));
    // Null copies nothing, and the kind from the previous copy is returned.
    EXPECT_EQ(copy.CopyRgn(nullptr), CMRgn::kindPolygon);
    // Equal in kind, count, box and rectangle, different in the vertices.
    EXPECT_TRUE(Polygon({{0, 0}, {10, 0}, {5, 10}}) == Polygon({{0, 0}, {10, 0}, {0, 10}}));
    // Here the boxes differ, with bottom 10 against 11, so the regions are unequal. Vertices alone
    // do not make a difference.
    EXPECT_FALSE(Polygon({{0, 0}, {10, 0}, {5, 10}}) == Polygon({{0, 0}, {10, 0}, {5, 11}}));
}

TEST(MRgn, IntersectionsOfRectanglesAndCircles)
{
    CMRgn circle, rect, far;
    circle.CreateCircleRgn(0, 0, 10, 10);
    rect.CreateRectRgn(5, 5, 20, 20);
    far.CreateRectRgn(30, 30, 40, 40);
    // The region called on is overwritten with the result. The circle takes part as its bounding
    // square, so the outcome is a plain rectangle and the round shape is lost.
    EXPECT_EQ(circle.IntersectRgn(&rect), 1);
    EXPECT_EQ(circle.Kind(), CMRgn::kindRect);
    EXPECT_EQ(circle.Rect(), CRect(5, 5, 10, 10));
    EXPECT_EQ(rect.IntersectRgn(&far), 0);
    // A failed intersection also overwrites the region: `rect` is empty from here on.
    EXPECT_TRUE(rect.IsEmptyRgn());
    EXPECT_EQ(rect.IntersectRgn(nullptr), 0);
}

TEST(MRgn, PolygonsAreClippedEdgeByEdge)
{
    // A triangle clipped by a rectangle: every edge is axis-parallel.
    CMRgn rect;
    rect.CreateRectRgn(0, 0, 10, 10);
    const CMRgn triangle = Polygon({{5, -5}, {15, 5}, {5, 15}});
    CMRgn result;
    EXPECT_EQ(RgnIntersectRgn(&rect, const_cast<CMRgn*>(&triangle), result), 1);
    // The triangle's slanted edges meet the rectangle exactly at its corners (10, 0) and (10, 10).
    // Both sides that share a corner yield it, and the repeats are kept. With six vertices the
    // shape remains a polygon, although it covers just the rectangle (5, 0, 10, 10).
    EXPECT_EQ(Vertices(result), (V{{5, 10}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}}));
    EXPECT_EQ(result.Kind(), CMRgn::kindPolygon);
    EXPECT_EQ(Box(result), CRect(5, 0, 10, 10));
    EXPECT_EQ(result.PtInRegion(CPoint(7, 5)), 1);

    // A square clipped by a triangle: its slanted edge decides by the angle to the inside point.
    CMRgn clip = Polygon({{0, 0}, {10, 0}, {0, 10}});
    CMRgn square;
    square.CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(clip.IntersectRgn(&square), 1);
    // The slanted edge cuts off the corner (10, 10). It crosses the square at (10, 0) and (0, 10),
    // which are vertices already, so each of them appears twice.
    EXPECT_EQ(Vertices(clip), (V{{0, 0}, {10, 0}, {10, 0}, {0, 10}, {0, 10}}));

    CMRgn left = Polygon({{0, 0}, {4, 0}, {0, 4}});
    const CMRgn right = Polygon({{20, 20}, {30, 20}, {20, 30}});
    EXPECT_EQ(left.IntersectRgn(&right), 0);
    EXPECT_TRUE(left.IsEmptyRgn());
    CMRgn empty;
    EXPECT_EQ(RgnIntersectRgn(&empty, &square, result), 0);
    EXPECT_EQ(RgnIntersectRgn(&square, nullptr, result), 0);
}

TEST(MRgn, StoredAsItsVerticesOnly)
{
    CMRgn rect;
    rect.CreateRectRgn(0, 0, 10, 5);
    plat::Archive out;
    rect.Serialize(out);
    // A count in two bytes, then x and y of each vertex in four bytes, low byte first: 2 + 4 * 8 =
    // 34 bytes in all.
    const std::vector<uint8_t> expected{4, 0,  0, 0, 0, 0,  0, 0, 0, 0,  10, 0, 0, 0,  0, 0, 0, 0,
                                        10, 0, 0, 0,  5, 0, 0, 0,  0, 0, 0, 0,  5, 0, 0, 0};
    EXPECT_EQ(out.Bytes(), expected);
    plat::Archive in(expected);
    CMRgn loaded;
    loaded.Serialize(in);
    EXPECT_EQ(Vertices(loaded), Vertices(rect));
    // Neither kind nor box is stored, so a loaded region has its vertices but still calls itself
    // empty. Code that goes by the kind must set it up again after loading.
    EXPECT_EQ(loaded.Kind(), CMRgn::kindEmpty);
    // The input announces far more vertices than its few bytes can hold, so reading must end in an
    // exception and not in a partly filled region.
    plat::Archive shortInput(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2});
    EXPECT_THROW(loaded.Serialize(shortInput), plat::ArchiveError);
}

TEST(MRgn, DrawnWithTheRenderersPen)
{
    // Not used by name below, but it is created before the drawing and outlives it.
    CVim vim;
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The context is gone at the end of this block, so the painting is finished before the
        // pixels are read.
        CDC dc(&image);
        CMRgn rect;
        rect.CreateRectRgn(2, 2, 9, 9);
        rect.DrawRgn(&dc, 0x0000FF);
        EXPECT_EQ(dc.CurrentPen(), plat::GetStockObject(plat::BLACK_PEN));  // reselected
    }
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
    // The outline runs through x = 9 itself, although PtInRegion() leaves the right edge of a
    // rectangle out.
    EXPECT_EQ(image.pixel(9, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));  // the context's white brush
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
}

}  // namespace
