// Scheme pictures decoded into 24-bit RGB: upright, red stays red, rows of an odd width padded
// to a multiple of 4 bytes, alpha dropped and grey expanded; a missing picture is none, a cut
// one is damaged, and the scheme page says "Error" for it only where its layout asks.
#include "PageProvShema.h"
#include "PngBitmap.h"
#include "platform/propertysheet.h"
#include "platform/resources.h"
#include "platform/ui.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace png_bitmap_test {

// Draws small images, encodes them as PNG in memory and checks what CpngBitmap and the scheme page
// make of them. Png turns a QImage into bytes, FillResources files them under 281 to 284, and the
// fixture's m_resources member registers them for each test. The tests name a picture by its
// number alone, so both places must agree.
std::vector<uint8_t> Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// 501 × 2: the top row red, the bottom row blue.
QImage RedOverBlue()
{
    QImage image(501, 2, QImage::Format_RGB888);
    for (int x = 0; x < 501; ++x) {
        image.setPixelColor(x, 0, QColor(255, 0, 0));
        image.setPixelColor(x, 1, QColor(0, 0, 255));
    }
    return image;
}

void FillResources(plat::ResourceModule& module)
{
    const std::vector<uint8_t> whole = Png(RedOverBlue());
    module.Resource("PNG", 281, whole);
    // The first half still begins with the PNG signature but lacks the file's end, so the resource
    // is found and its decoding fails.
    module.Resource("PNG", 282, std::vector<uint8_t>(whole.begin(), whole.begin() + long(whole.size() / 2)));
    QImage translucent(4, 4, QImage::Format_ARGB32);
    // Blended over black, alpha 10 would leave a green of about 8, so the 200 expected later shows
    // the alpha is ignored.
    translucent.fill(QColor(0, 200, 0, 10));
    module.Resource("PNG", 283, Png(translucent));
    QImage grey(3, 3, QImage::Format_Grayscale16);
    grey.fill(QColor(128, 128, 128));
    module.Resource("PNG", 284, Png(grey));
}

class PngBitmapTest : public testing::Test {
protected:
    plat::ResourceRegistration m_resources{"png_bitmap_test", plat::ModuleKind::program, FillResources};
};

TEST_F(PngBitmapTest, PicturesAreUprightRgbRows)
{
    const CpngBitmap picture(281);
    ASSERT_TRUE(picture.HasPicture());
    EXPECT_EQ(picture.m_nWidth, 501);
    EXPECT_EQ(picture.m_nHeight, 2);
    const QImage& image = picture.Image();
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    // 501 pixels take 1503 bytes, rounded up to 1504; the last pixel lies at bytes 1500 to 1502
    // and byte 1503 is padding.
    EXPECT_EQ(image.bytesPerLine(), 1504);
    const uchar* top = image.constScanLine(0);
    EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), (std::vector<int>{255, 0, 0}));
    const uchar* bottom = image.constScanLine(1);
    EXPECT_EQ((std::vector<int>{bottom[1500], bottom[1501], bottom[1502]}), (std::vector<int>{0, 0, 255}));

    EXPECT_EQ(CpngBitmap(283).Image().pixelColor(1, 1), QColor(0, 200, 0));
    EXPECT_EQ(CpngBitmap(284).Image().pixelColor(1, 1), QColor(128, 128, 128));
}

TEST_F(PngBitmapTest, MissingIsNoneAndCutIsDamaged)
{
    // Nothing is filed under 290. Neither case has a picture, so IsDamaged is what tells them
    // apart.
    const CpngBitmap missing(290);
    EXPECT_FALSE(missing.HasPicture());
    EXPECT_FALSE(missing.IsDamaged());
    const CpngBitmap cut(282);
    EXPECT_FALSE(cut.HasPicture());
    EXPECT_TRUE(cut.IsDamaged());
}

TEST_F(PngBitmapTest, SchemePageSaysErrorWhereItsLayoutAsks)
{
    for (bool report : {false, true}) {
        plat::TestAnswerer answerer;
        // Queued ahead because the message is expected by the time CreateModeless returns; the
        // silent run queues no answer.
        if (report)
            answerer.Answer(plat::IDOK, "Error");
        CSchemeLayout layout;
        layout.bReportDamagedPicture = report;
        CPageProvShema page(layout);
        page.m_nBitmapId = 282;
        plat::CPropertySheet sheet("Проверка");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.CreateModeless("#32770"));
        EXPECT_EQ(answerer.Texts().size(), report ? 1u : 0u) << report;
    }
}

}  // namespace png_bitmap_test
