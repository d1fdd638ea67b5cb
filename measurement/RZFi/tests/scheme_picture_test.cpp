// The scheme picture: its size and colour depth, and a look at it (written beside the build).
#include "SchemePicture.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace olvendra {
namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "olvendra_tests";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(SchemePicture, FullSizeTwentyFourBitDrawing)
{
    App();
    const QImage picture = SchemePicture();
    EXPECT_EQ(picture.size(), QSize(kSchemeWidth, kSchemeHeight));
    EXPECT_EQ(picture.depth(), 24);
    // Drawn, not blank: the panel's grey and the cables' red are there.
    EXPECT_NE(picture.pixelColor(20, 100), QColor(Qt::white));
    EXPECT_TRUE(picture.save(ZEMIL_PICTURE_DIR "/olvendra_scheme_1274.png"));
}

}  // namespace
}  // namespace olvendra
