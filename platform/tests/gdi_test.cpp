// Drawing in the class library's terms: rectangle semantics, the pixels a rectangle covers
// with and without a pen, raster operations and region combinations.
#include "platform/gdi.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace plat;

// Rectangle and region arithmetic is checked by value, and drawing by painting on a small QImage
// and reading single pixels back. One rule runs through the tests: the right and bottom edges lie
// outside a rectangle. Drawing is done in an inner block, so the CDC is gone before the image is
// read.
TEST(Gdi, RectanglesIntersectAndUniteAsTheSystemDoes)
{
    CRect r;
    EXPECT_TRUE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(r, CRect(5, 5, 10, 10));
    EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));  // touching only
    // A failed intersection empties the result; the 5, 5, 10, 10 from before does not remain.
    EXPECT_EQ(r, CRect());
    EXPECT_TRUE(r.UnionRect(CRect(0, 0, 0, 0), CRect(2, 3, 4, 5)));  // an empty one adds nothing
    EXPECT_EQ(r, CRect(2, 3, 4, 5));
    CRect turned(10, 8, 2, 1);
    turned.NormalizeRect();
    EXPECT_EQ(turned, CRect(2, 1, 10, 8));
    EXPECT_TRUE(turned.PtInRect(CPoint(2, 1)));
    EXPECT_FALSE(turned.PtInRect(CPoint(10, 5)));
    // QRect takes a width and a height, not a far corner: 10 - 2 = 8 and 8 - 1 = 7.
    EXPECT_EQ(CRect(QRect(2, 1, 8, 7)), turned);
    EXPECT_EQ(turned.ToQRect(), QRect(2, 1, 8, 7));
}

TEST(Gdi, RectangleCoversLeftToRightLessOne)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CDC dc(&image);
        CPen pen(PS_SOLID, 0, RGB(255, 0, 0));
        CBrush brush(RGB(0, 0, 255));
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        // The pen's outline covers 1 to 5 both ways, so pixel (5, 5) is red and (6, 1) stays
        // white.
        dc.Rectangle(1, 1, 6, 6);
        dc.SelectStockObject(NULL_PEN);
        // The fill covers 6 to 9, and (10, 10) stays white.
        dc.Rectangle(6, 6, 11, 11);  // without a pen one less each way
    }
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(6, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(6, 6), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
}

TEST(Gdi, NotXorDrawsTwiceToNothingAndLeavesPixelsAlone)
{
    QImage image(10, 10, QImage::Format_RGB32);
    // Gives the pixels different colours, so the later comparison notices any change.
    for (int i = 0; i < 100; ++i)
        image.setPixel(i % 10, i / 10, qRgb(i * 2, 255 - i, i));
    const QImage original = image;
    {
        CDC dc(&image);
        CPen pen(PS_SOLID, 0, RGB(0, 128, 255));
        dc.SelectObject(&pen);
        dc.SelectStockObject(NULL_BRUSH);
        EXPECT_EQ(dc.SetROP2(R2_NOTXORPEN), R2_COPYPEN);
        // The operation stores not (pen xor pixel), which undoes itself: with pen 128 a channel of
        // 10 becomes 117, and the second pass makes it 10 again.
        dc.Rectangle(1, 1, 9, 9);
        dc.Rectangle(1, 1, 9, 9);
        dc.SetPixel(0, 0, RGB(1, 2, 3));  // copies whatever the raster operation
    }
    // Column 0 is left out because SetPixel changed its first pixel.
    EXPECT_EQ(image.copy(1, 0, 9, 10), original.copy(1, 0, 9, 10));
    EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(Gdi, RegionCombinationsReportTheirShape)
{
    CRgn a, b, c, none;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 20, 20);
    c.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(c.CombineRgn(&a, &b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(c.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(c.CombineRgn(&a, &b, RGN_DIFF), COMPLEXREGION);
    CRgn far;
    far.CreateRectRgn(30, 30, 40, 40);
    EXPECT_EQ(c.CombineRgn(&a, &far, RGN_AND), NULLREGION);
    EXPECT_EQ(c.CombineRgn(&a, &none, RGN_AND), RGN_ERROR);
    // The region covers columns 0 to 9, so a rectangle starting at 9 shares one column with it and
    // one starting at 10 shares none.
    const RECT edge{9, 0, 12, 3}, outside{10, 0, 12, 3};
    EXPECT_TRUE(a.RectInRegion(&edge));
    EXPECT_FALSE(a.RectInRegion(&outside));
}

}  // namespace
