// The scheme pieces lay their texts where their looks say: a box's title in its band below the
// margin (a bold title leaves the painter's font as it found it), a socket's label in its place
// about the centre, the ring and its centre dot; a wire and a cable in their pens, never filled.
#include "SchemePieces.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace scheme_pieces_test {

using namespace tessaprim;

// The bounds of the pixels that are not white.
QRect Drawn(const QImage& picture)
{
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != Qt::white)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

// A look that draws nothing but its text.
SSchemeBoxLook TextOnly(QMargins margins, int height, bool bold)
{
    return {QPen(Qt::NoPen), Qt::white, 0, QPen(Qt::black), margins, height, Qt::AlignCenter, bold};
}

TEST(SchemePieces, ABoxsTitleStaysInItsBand)
{
    const struct {
        QMargins margins;
        int height;
        bool bold;
        QRect band;  // of the box (0, 0, 120, 80)
    } cases[] = {
        {QMargins(0, 4, 0, 0), 16, true, QRect(0, 4, 120, 16)},
        {QMargins(4, 4, 4, 0), 0, false, QRect(4, 4, 112, 76)},
        {QMargins(0, 50, 0, 0), 20, false, QRect(0, 50, 120, 20)},
    };
    for (const auto& c : cases) {
        QImage picture = BlankScheme(120, 80);
        QPainter painter(&picture);
        PrepareSchemePainter(painter);
        const QFont before = painter.font();
        DrawSchemeBox(painter, TextOnly(c.margins, c.height, c.bold), QRect(0, 0, 120, 80), "Ш");
        EXPECT_EQ(painter.font(), before);
        painter.end();
        const QRect drawn = Drawn(picture);
        EXPECT_FALSE(drawn.isEmpty()) << c.band.y();
        EXPECT_TRUE(c.band.contains(drawn)) << c.band.y();
        EXPECT_LE(std::abs(drawn.center().x() - c.band.center().x()), 1) << c.band.y();
    }
}

TEST(SchemePieces, ASocketsRingDotAndLabelWhereItsLookSays)
{
    const SSchemeSocketLook look{QPen(Qt::black, 2), Qt::white, 11, Qt::red, 3, QPen(Qt::blue), QRect(-45, -34, 90, 18)};
    QImage picture = BlankScheme(120, 120);
    QPainter painter(&picture);
    DrawSchemeSocket(painter, look, QPoint(60, 80), "Вход");
    painter.end();
    EXPECT_EQ(picture.pixelColor(60, 80), QColor(Qt::red));      // the centre dot
    EXPECT_EQ(picture.pixelColor(60 + 11, 80), QColor(Qt::black));  // the ring
    EXPECT_EQ(picture.pixelColor(60 + 7, 80), QColor(Qt::white));   // inside it
    bool labelAbove = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == QColor(Qt::blue)) {
                EXPECT_TRUE(QRect(15, 46, 90, 18).contains(x, y)) << x << "," << y;
                labelAbove = true;
            }
    EXPECT_TRUE(labelAbove);
}

TEST(SchemePieces, AWireAndACableInTheirPensAndNoFill)
{
    QImage picture = BlankScheme(100, 100);
    QPainter painter(&picture);
    painter.setBrush(Qt::green);
    DrawSchemeWire(painter, QPen(Qt::red, 3), QPolygon({QPoint(10, 10), QPoint(10, 50), QPoint(50, 50)}));
    painter.setBrush(Qt::green);
    DrawSchemeCable(painter, QPen(Qt::blue, 3), QPoint(60, 10), QPoint(90, 90), 60);
    painter.end();
    EXPECT_EQ(picture.pixelColor(10, 30), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(30, 50), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(60, 12), QColor(Qt::blue)) << "upright at its start";
    EXPECT_EQ(picture.pixelColor(90, 88), QColor(Qt::blue)) << "upright at its end";
    EXPECT_EQ(picture.pixelColor(68, 39), QColor(Qt::white)) << "a cable is not filled";
}

}  // namespace scheme_pieces_test
