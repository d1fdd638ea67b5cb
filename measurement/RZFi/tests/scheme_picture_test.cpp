// The scheme picture: its size and colour depth, and a look at it (written beside the build).
#include "RZFiTestHost.h"
#include "SchemePicture.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

namespace olvendra {
namespace {

TEST(SchemePicture, FullSizeTwentyFourBitDrawing)
{
    const QImage picture = SchemePicture();
    EXPECT_EQ(picture.size(), QSize(kSchemeWidth, kSchemeHeight));
    EXPECT_EQ(picture.depth(), 24);
    // Drawn, not blank: the panel's grey and the cables' red are there.
    EXPECT_NE(picture.pixelColor(20, 100), QColor(Qt::white));
    EXPECT_TRUE(zemiltest::SavePicture(picture, "olvendra_scheme_1274.png"));
}

}  // namespace
}  // namespace olvendra
