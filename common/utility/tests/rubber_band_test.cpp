// Rubber-band line and box: drawing twice gives back the picture beneath, and the box's
// stretching states.
#include "RubberBox.h"
#include "RubberLine.h"
#include "Vim.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace tessaprim;

// A picture with a different colour at nearly every pixel.
QImage Picture()
{
    QImage image(80, 60, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 3, y * 4, (x * y) & 0xFF));
    return image;
}

class RubberBand : public ::testing::Test {
protected:
    CVim m_vim;
    const QImage m_original = Picture();
    QImage m_image = m_original;
    CDC m_dc{&m_image};
    bool Unchanged() const { return m_image == m_original; }
};

TEST_F(RubberBand, LineDrawnTwiceLeavesThePictureAsItWas)
{
    CRubberLine line(5, 5, 40, 30);
    line.SetPenLine(plat::PS_SOLID, 1, 0x0000FF);
    line.InvertLine(&m_dc);
    EXPECT_FALSE(Unchanged());
    line.ElongateLine(CPoint(70, 10), &m_dc);
    line.ElongateLine(CPoint(70, 10), &m_dc);  // the same end: nothing drawn
    line.ElongateLine(CPoint(20, 55), &m_dc);
    EXPECT_EQ(line.GetSecondPoint(), CPoint(20, 55));
    line.CleanLine(&m_dc);
    EXPECT_TRUE(Unchanged());
    EXPECT_EQ(m_dc.GetROP2(), plat::R2_COPYPEN);

    CRubberLine lead;
    lead.SetLine(CPoint(30, 30), CPoint(60, 50), CPoint(10, 50), 0);  // from the move point on
    lead.InvertLine(&m_dc);
    EXPECT_NE(m_image.pixel(20, 40), m_original.pixel(20, 40));  // on the leading segment
    lead.ElongateLine(CPoint(75, 5), &m_dc);
    lead.CleanLine(&m_dc);
    EXPECT_TRUE(Unchanged());
}

TEST(RubberLineColour, DrawnInThePaletteColourOrBlack)
{
    CVim vim;
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    CRubberLine line(0, 5, 19, 5);
    line.SetPenLine(plat::PS_DASH, 3, 0x7F7F7F);  // style and width are not used
    line.InvertLine(&dc);
    EXPECT_EQ(image.pixel(10, 5), qRgb(0x80, 0x80, 0x80));  // not-xor on white shows the pen
    EXPECT_EQ(image.pixel(10, 6), qRgb(255, 255, 255));
    CRubberLine other(0, 10, 19, 10);
    other.SetPenLine(plat::PS_SOLID, 0, 0x123456);
    other.InvertLine(&dc);
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
}

TEST_F(RubberBand, BoxFollowsTheMouseAndIsErasedAtTheEnd)
{
    CRubberBox box;
    box.SetPenBox(plat::PS_DOT, 1, 0x00FF00);
    box.BeginElongateBox(&m_dc, CPoint(10, 10), 0);
    EXPECT_TRUE(box.IsExpansion());
    EXPECT_FALSE(box.IsShow());
    box.ElongateBox(CPoint(15, 14), &m_dc, 1);  // 5 x 4: too small to show
    EXPECT_TRUE(Unchanged());
    box.ElongateBox(CPoint(50, 40), &m_dc, 1);
    EXPECT_TRUE(box.IsShow());
    EXPECT_FALSE(Unchanged());
    box.ElongateBox(CPoint(60, 45), &m_dc, 1);
    EXPECT_EQ(box.EndElongateBox(&m_dc, 0), 1);
    EXPECT_TRUE(Unchanged());
    EXPECT_FALSE(box.IsShow());
    EXPECT_FALSE(box.IsExpansion());
    EXPECT_EQ(box.EndElongateBox(&m_dc, 0), 0);  // nothing in progress
}

TEST_F(RubberBand, SmallBoxIsNeverDrawnAndDoesNotCount)
{
    CRubberBox box;
    box.BeginElongateBox(&m_dc, CPoint(10, 10), 0);
    box.ElongateBox(CPoint(15, 30), &m_dc, 1);  // 5 x 20
    box.ElongateBox(CPoint(14, 35), &m_dc, 1);
    EXPECT_TRUE(Unchanged());
    EXPECT_EQ(box.EndElongateBox(&m_dc, 1), 0);
    EXPECT_TRUE(Unchanged());
}

TEST_F(RubberBand, BigBoxCanBeKeptDrawn)
{
    CRubberBox box;
    box.BeginElongateBox(&m_dc, CPoint(40, 40), 1);  // shown at once, as a point
    EXPECT_FALSE(Unchanged());
    box.ElongateBox(CPoint(40, 40), &m_dc, 1);  // the same corner: nothing drawn
    box.ElongateBox(CPoint(10, 10), &m_dc, 1);  // up and to the left of the anchor
    EXPECT_EQ(box.GetRect(), CRect(40, 40, 10, 10));
    EXPECT_EQ(box.SizeBox(), CSize(30, 30));
    const QImage drawn = m_image;
    EXPECT_EQ(box.EndElongateBox(&m_dc, 1), 1);
    EXPECT_EQ(m_image, drawn);
    EXPECT_TRUE(box.IsShow());
    EXPECT_FALSE(box.IsExpansion());
    box.HideBox(&m_dc);
    EXPECT_TRUE(Unchanged());
    box.HideBox(&m_dc);  // the flag stayed set: drawn again
    EXPECT_EQ(m_image, drawn);
    box.BeginElongateBox(&m_dc, CPoint(5, 5), 0);  // the old box goes first
    EXPECT_TRUE(Unchanged());
}

TEST(RubberBox, MinimumSizeAndEmptiness)
{
    CRubberBox box(0, 0, 9, 12);
    EXPECT_EQ(box.IsEmptyBox(), 1);
    box.SetMinSize(9);
    EXPECT_EQ(box.IsEmptyBox(), 0);
    for (int n : {0, -3}) {
        box.SetMinSize(n);
        EXPECT_EQ(box.IsEmptyBox(), 1) << n;
        box.SetBox(CRect(0, 0, 10, 10), 0);
        EXPECT_EQ(box.IsEmptyBox(), 0) << n;
        box.SetBox(0, 0, 9, 12, 0);
    }
    box.SetBox(CPoint(3, 4), CPoint(1, 1), 1);
    EXPECT_TRUE(box.IsShow());
    EXPECT_TRUE(box.IsExpansion());
    EXPECT_EQ(box.Width(), 2);
    EXPECT_EQ(box.Height(), 3);
    EXPECT_EQ(box.GetUpperLeftPoint(), CPoint(3, 4));
}

}  // namespace
