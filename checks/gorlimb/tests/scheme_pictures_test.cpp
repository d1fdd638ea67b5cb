// Gorlimb's scheme pictures: each check's pair among the program's "PNG" resources, the newer
// model's stored with an alpha channel and the older's without, both decoded at their size; a
// picture with an alpha channel shows its colours as stored, without blending.
#include "GorlimbChecks.h"
#include "PngBitmap.h"
#include "platform/resources.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace scheme_pictures_test {

// The colour type of a PNG's header: 2 RGB, 6 RGB with alpha; -1 for no PNG.
int ColourType(const std::vector<uint8_t>& png)
{
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 26 || !std::equal(std::begin(signature), std::end(signature), png.begin()))
        return -1;
    EXPECT_EQ(png[24], 8) << "bit depth";
    return png[25];
}

TEST(GorlimbSchemePictures, EachCheckHasItsPairTheNewerWithAlpha)
{
    int schemes = 0;
    for (const CSheetRow& row : gorlimb::GorlimbCheckTable().sheets) {
        if (!row.bScheme)
            continue;
        ++schemes;
        const struct {
            unsigned id;
            int colourType;
        } pair[] = {{row.nPicture[0], 2}, {row.nPicture[1], 6}};
        for (const auto& picture : pair) {
            SCOPED_TRACE(picture.id);
            const std::optional<std::vector<uint8_t>> png = plat::LoadResource("PNG", picture.id);
            ASSERT_TRUE(png);
            EXPECT_EQ(ColourType(*png), picture.colourType);
            const CpngBitmap decoded(picture.id);
            EXPECT_EQ(decoded.m_nWidth, 500);
            EXPECT_EQ(decoded.m_nHeight, 275);
        }
        EXPECT_GE(row.nPicture[0], 250u);
        EXPECT_LE(row.nPicture[0], 274u);
        EXPECT_GE(row.nPicture[1], 275u);
        EXPECT_LE(row.nPicture[1], 290u);
    }
    EXPECT_EQ(schemes, 15);
}

// 3 × 2: red, green, blue over white, grey, black, each with another opacity.
QImage Translucent()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    const QColor colours[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 1},
                              {255, 255, 255, 64}, {128, 128, 128, 200}, {0, 0, 0, 30}};
    for (int i = 0; i < 6; ++i)
        image.setPixelColor(i % 3, i / 3, colours[i]);
    return image;
}

void AddTranslucent(plat::ResourceModule& module)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Translucent().save(&buffer, "PNG");
    module.Resource("PNG", 9275, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST(GorlimbSchemePictures, AlphaIsDroppedWithoutBlending)
{
    const plat::ResourceRegistration resources("scheme_pictures_test", plat::ModuleKind::program, AddTranslucent);
    ASSERT_EQ(ColourType(*plat::LoadResource("PNG", 9275)), 6);
    const CpngBitmap picture(9275);
    ASSERT_TRUE(picture.HasPicture());
    EXPECT_EQ(picture.Image().bytesPerLine(), 12);
    const QImage stored = Translucent();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            QColor opaque = stored.pixelColor(x, y);
            opaque.setAlpha(255);
            EXPECT_EQ(picture.Image().pixelColor(x, y), opaque) << x << "," << y;
        }
}

}  // namespace scheme_pictures_test
