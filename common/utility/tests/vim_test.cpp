// The vector image renderer on a picture resource built here: pixels at computed points, the
// primitives a recording paint device receives, the palette cache and the drawing modes.
#include "Angles.h"
#include "Vim.h"

#include "platform/resources.h"
#include "TestPicture.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tessaprim;

// A picture resource: a header, a directory and the images' records.
class VimBuilder {
public:
    // One record is 1 + 2 + 2 + 4 + 4 = 13 bytes when written. A shape that needs more than one
    // point is followed by records of kind 0, whose colours are left at 0 here.
    struct Record {
        uint8_t kind;
        int16_t x, y;
        uint32_t pen, brush;
    };
    // The magic can be changed to build an image that the renderer refuses.
    void Image(int16_t id, std::vector<Record> records, uint16_t magic = 0x1998)
    {
        m_images.push_back({id, std::move(records), magic});
    }
    // Layout: 100 zero bytes, a two-byte image count, 8 directory bytes per image (offset, record
    // count, id), then for each image its magic and records. Changing the size of any part means
    // changing the offsets computed here as well.
    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> out(100, 0);
        // Writes the low byte first, whatever the byte order of the machine.
        auto put = [&out](uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                out.push_back(uint8_t(value >> (8 * i)));
        };
        put(uint32_t(m_images.size()), 2);
        // The first image starts right after the directory: with the ten images of TestImages that
        // is 102 + 80 = 182.
        uint32_t offset = uint32_t(102 + 8 * m_images.size());
        for (const auto& image : m_images) {
            put(offset, 4), put(uint32_t(image.records.size()), 2), put(uint16_t(image.id), 2);
            // Has to match what the second loop writes. An image of two records takes 2 + 26 = 28
            // bytes, so the next one after 182 starts at 210.
            offset += uint32_t(2 + 13 * image.records.size());
        }
        for (const auto& image : m_images) {
            put(image.magic, 2);
            for (const Record& r : image.records)
                put(r.kind, 1), put(uint16_t(r.x), 2), put(uint16_t(r.y), 2), put(r.pen, 4), put(r.brush, 4);
        }
        out.push_back(0x98);  // a non-zero byte after the last record
        return out;
    }

private:
    struct Entry {
        int16_t id;
        std::vector<Record> records;
        uint16_t magic;
    };
    std::vector<Entry> m_images;
};

// The bit above the 24 colour bits of a brush marks the shape as filled. It lets a black fill,
// FILLED alone, differ from 0, which means no fill.
constexpr uint32_t FILLED = 0x01000000;

// The tests rely on the odd entries: id 1 occurs twice, id 6 is absent, and image 7 has a wrong
// magic. Colours hold red in the low byte, so 0x0000FF is red.
std::vector<uint8_t> TestImages()
{
    VimBuilder b;
    b.Image(1, {{4, 0, 0, 0x0000FF, FILLED | 0x7F7F7F}, {0, 10, 6, 0, 0}});  // red frame, grey fill
    b.Image(2, {{2, 0, 0, 0, FILLED | 0x00FF00}, {0, 20, 4, 0, 0}});        // circle 20 wide
    b.Image(3, {{3, -10, -5, 0xFF0000, 0}, {0, 10, 5, 0, 0}});              // unfilled ellipse
    b.Image(4, {{6, 0, 0, 0xFFFFFF, FILLED | 0x00FFFF}, {0, 10, 0, 0, 0}, {0, 0, 10, 0, 0}});
    b.Image(5, {{7, 1, 1, 0x00007F, 0},                                      // pixel
                {5, 3, 3, 0, 0}, {0, 4, 4, 0, 0},                            // nothing, two records
                {8, 0, 5, 0x007F00, 0}, {0, 10, 5, 0, 0}});                  // line
    b.Image(1, {{8, 0, 0, 0, 0}, {0, 5, 5, 0, 0}});                          // a second id 1
    b.Image(7, {{4, 0, 0, 0, FILLED}, {0, 10, 10, 0, 0}}, 0x1997);          // wrong magic
    b.Image(8, {{3, 0, 0, 0, FILLED | 0x0000FF}, {0, 20, 10, 0, 0},          // filled ellipse
                {4, 0, 0, 0xFFFFFF, 0}, {0, 10, 20, 0, 0}});                 // white-framed rectangle
    b.Image(9, {{4, 0, 0, 0x123456, FILLED | 0x654321}, {0, 10, 10, 0, 0}}); // colours off the palette
    // A symbol: a framed body, two windings, leads, an arrow and a marker dot.
    b.Image(10, {{4, -20, -12, 0x000000, FILLED | 0xBFBFBF}, {0, 20, 12, 0, 0},
                 {2, -14, -8, 0xFF0000, FILLED | 0xFFFF7F}, {0, 2, 8, 0, 0},
                 {2, -2, -8, 0x00007F, FILLED | 0x7FFF7F}, {0, 14, 8, 0, 0},
                 {8, -30, 0, 0x000000, 0}, {0, -20, 0, 0, 0},
                 {8, 20, 0, 0x000000, 0}, {0, 30, 0, 0, 0},
                 {6, 22, -10, 0x0000FF, FILLED | 0x0000FF}, {0, 30, -6, 0, 0}, {0, 22, -2, 0, 0},
                 {3, -10, 14, 0x7F007F, 0}, {0, 10, 20, 0, 0},
                 {7, 0, -15, 0x0000FF, 0}});
    return b.Bytes();
}

// Registers the pictures as the program's resource on first use.
void RegisterImages()
{
    // Being static, the registration is made on the first call and lasts until the process ends.
    // The test that needs the pictures absent therefore has to run before any test that calls
    // this.
    static const plat::ResourceRegistration registration("vimtests", plat::ModuleKind::program,
                                                         [](plat::ResourceModule& m) {
                                                             m.Resource("VIMAGE", "vectimage", TestImages());
                                                         });
}

class VimTest : public ::testing::Test {
protected:
    // Drawing modes outlive the test that sets them, so they are reset before each test of this
    // fixture.
    void SetUp() override
    {
        RegisterImages();
        SetNormalDrawMode();
        m_image.fill(Qt::white);
    }
    QRgb At(int x, int y) const { return m_image.pixel(x, y); }
    void Draw(short id, int x, int y, int sx = 1, int sy = 1, double angle = 0.0)
    {
        CDC dc(&m_image);
        EXPECT_EQ(LMImage(&dc, id, x, y, sx, sy, angle), 1);
    }

    // LMImage and the palette functions take no CVim. The palette tests below show that they work
    // on the cache of the object alive at that moment, so one is kept for the length of each test.
    CVim m_vim;
    QImage m_image{100, 100, QImage::Format_RGB32};
};

const QRgb WHITE = qRgb(255, 255, 255), RED = qRgb(255, 0, 0), GREY = qRgb(0x80, 0x80, 0x80),
           BLUE = qRgb(0, 0, 255), BLACK = qRgb(0, 0, 0);

TEST(Vim, WithoutImageDataNothingIsDrawnUntilTheProgramRegistersIt)
{
    // Created while no picture is registered; it still has to find the data at a later call.
    CVim vim;
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    SetModeInversX(1);
    EXPECT_EQ(LMImage(&dc, 1, 0, 0, 1, 1, 0.0), 0);
    EXPECT_EQ(CVim::InversX, 1);  // the one-shot flag waits for a drawing call
    RegisterImages();
    // The picture is 10 wide, so mirrored at x = 15 it covers 5 to 15.
    EXPECT_EQ(LMImage(&dc, 1, 15, 0, 1, 1, 0.0), 1);
    EXPECT_EQ(CVim::InversX, 0);
    EXPECT_EQ(image.pixel(5, 0), qRgb(255, 0, 0));  // mirrored to the left of x = 15
    EXPECT_EQ(image.pixel(16, 1), qRgb(255, 255, 255));
}

TEST_F(VimTest, ScaledRectangleInPaletteColours)
{
    Draw(1, 20, 30, 2, 2);  // Rectangle(20, 30, 40, 42)
    EXPECT_EQ(At(20, 30), RED);
    // The right and bottom limits are exclusive, as the white pixel at (40, 42) shows.
    EXPECT_EQ(At(39, 41), RED);
    EXPECT_EQ(At(30, 36), GREY);  // image colour 0x7F7F7F shows as 0x808080
    EXPECT_EQ(At(40, 42), WHITE);
    EXPECT_EQ(At(19, 30), WHITE);
}

TEST_F(VimTest, TurnedAndMirroredPictures)
{
    // Scaling comes to 20 by 12, and half a turn makes that -20 and -12 from the start point.
    Draw(1, 50, 50, 2, 2, PI);  // corners (50, 50) and (30, 38)
    EXPECT_EQ(At(40, 44), GREY);
    EXPECT_EQ(At(30, 38), RED);
    EXPECT_EQ(At(55, 44), WHITE);
    m_image.fill(Qt::white);
    SetModeInversY(1);
    Draw(1, 50, 50);  // (50, 50) to (60, 44)
    EXPECT_EQ(At(55, 47), GREY);
    Draw(1, 70, 50);  // the flag went with the call
    EXPECT_EQ(At(75, 53), GREY);
    EXPECT_EQ(At(75, 47), WHITE);
}

TEST_F(VimTest, CircleDiameterIsTheBoxWidth)
{
    Draw(2, 50, 50);  // centre (60, 52), radius 10
    EXPECT_EQ(At(60, 52), qRgb(0, 255, 0));
    // The box is only 4 high, so this point and the next would be outside an ellipse fitted to it.
    // The circle takes its radius from the width and reaches from y = 42 to 62.
    EXPECT_EQ(At(60, 58), qRgb(0, 255, 0));
    EXPECT_EQ(At(60, 45), qRgb(0, 255, 0));
    EXPECT_EQ(At(60, 64), WHITE);
}

TEST_F(VimTest, PixelsKeepTheirColourWhateverTheMode)
{
    // 0xFF0000 is blue, since red is in the low byte.
    SetMonochromeMode(0xFF0000);
    Draw(5, 10, 10);
    EXPECT_EQ(At(11, 11), qRgb(0x7F, 0, 0));  // as stored, not the display colour
    EXPECT_EQ(At(15, 15), BLUE);              // the line in the monochrome colour
    // Both records of the unknown shape have to be skipped, or the line that follows them would be
    // misread.
    EXPECT_EQ(At(13, 13), WHITE);             // the shape of kind 5 is not drawn
    SetNormalDrawMode();
    Draw(5, 10, 30);
    EXPECT_EQ(At(15, 35), qRgb(0, 0x80, 0));
}

TEST_F(VimTest, OverridesInvertAndMonochrome)
{
    CDC dc(&m_image);
    // A single colour replaces both the outline and the fill.
    EXPECT_EQ(LMImage(&dc, 1, CPoint(0, 0), 0.0, 0xFF0000), 1);
    EXPECT_EQ(LMImage(&dc, 1, 20, 0, 1, 1, 0.0), 1);  // the overrides stay in force
    EXPECT_EQ(At(25, 3), BLUE);
    EXPECT_EQ(At(20, 0), BLUE);
    // With two colours the first goes to the outline, the second to the fill.
    EXPECT_EQ(LMImage(&dc, 1, CPoint(40, 0), 0.0, 0x00FF00, 0x00FFFF), 1);
    EXPECT_EQ(At(40, 0), qRgb(0, 255, 0));
    EXPECT_EQ(At(45, 3), qRgb(255, 255, 0));
    EXPECT_EQ(LMImage(&dc, 1, CPoint(60, 0), 0.0, 0), 1);  // 0: no override at all
    EXPECT_EQ(At(65, 3), GREY);

    SetMonochromeMode(0x007F00);
    EXPECT_EQ(LMImage(&dc, 1, CPoint(0, 20), 0.0, 0xFF0000), 1);  // monochrome wins
    EXPECT_EQ(At(5, 23), qRgb(0, 0x80, 0));
    SetMonochromeMode(0);  // draws in the pictures' own colours
    // The blue override given in the call before does not show here.
    EXPECT_EQ(LMImage(&dc, 1, 20, 20, 1, 1, 0.0), 1);
    EXPECT_EQ(At(25, 23), GREY);

    SetNormalDrawMode();
    // Red 0x0000FF turns into its complement 0xFFFF00, which is cyan on the screen.
    SetInvertColorMode(1);
    EXPECT_EQ(LMImage(&dc, 1, 40, 20, 1, 1, 0.0), 1);
    EXPECT_EQ(At(40, 20), qRgb(0, 255, 255));  // red inverted
    EXPECT_EQ(LMImage(&dc, 1, 60, 20, 1, 1, 0.0), 1);
    EXPECT_EQ(At(60, 20), RED);  // inversion was for one call

    EXPECT_EQ(LMImage(&dc, 9, 0, 40, 1, 1, 0.0), 1);  // colours off the palette: black
    EXPECT_EQ(At(0, 40), BLACK);
    EXPECT_EQ(At(5, 45), BLACK);
}

TEST_F(VimTest, FirstDirectoryEntryWinsAndWrongMagicDrawsNothing)
{
    Draw(1, 0, 0);
    EXPECT_EQ(At(5, 3), GREY);  // not the line of the second id 1
    SetModeInversX(1);
    Draw(7, 20, 20);
    // An id missing from the directory still returns 1, which Draw checks, so the return value
    // does not tell whether anything was painted.
    Draw(77, 20, 20);
    // The one-shot flag is used up even though nothing was drawn; otherwise it would mirror the
    // next picture.
    EXPECT_EQ(CVim::InversX, 0);
    const QImage white = [] {
        QImage i(100, 100, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    }();
    EXPECT_EQ(m_image.copy(15, 15, 30, 30), white.copy(15, 15, 30, 30));
}

// Records what a painter asks of its engine.
struct Primitive {
    std::string op;
    std::vector<QPoint> points;
    // Filled in for rectangles and ellipses; the other primitives use the points.
    QRect rect;
    bool pen;
    QColor penColour;
    bool brush;
};

class RecordingEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter hand the shapes over as they are instead of emulating
    // them with simpler ones.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing to track: Record reads pen and brush from the painter at each primitive.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            Record("rect", {}).rect = rects[i];
    }
    void drawEllipse(const QRect& r) override { Record("ellipse", {}).rect = r; }
    // An unfilled outline arrives in polyline mode, which the tests tell apart from a filled
    // polygon.
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        Record(mode == PolylineMode ? "polyline" : "polygon", {points, points + count});
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            Record("line", {lines[i].p1(), lines[i].p2()});
    }
    void drawPoints(const QPoint* points, int count) override { Record("pixel", {points, points + count}); }

    std::vector<Primitive> calls;

private:
    // The reference points into the vector and is good only until the next primitive is added, so
    // callers use it at once.
    Primitive& Record(const char* op, std::vector<QPoint> points)
    {
        const QPen pen = painter()->pen();
        calls.push_back({op, std::move(points), {}, pen.style() != Qt::NoPen, pen.color(),
                         painter()->brush().style() != Qt::NoBrush});
        return calls.back();
    }
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // paintEngine() is const but has to return a pointer that can be written through.
    mutable RecordingEngine engine;

protected:
    // QPainter asks for size, depth and resolution before it draws; a device that reports zeros
    // would not behave like a real one.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: case PdmHeight: return 200;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

std::vector<Primitive> Record(short id, int x, int y, double angle)
{
    RecordingDevice device;
    {
        // The inner scope ends the painting before the device and its engine go away. The calls
        // are copied out for the same reason.
        CDC dc(&device);
        EXPECT_EQ(LMImage(&dc, id, x, y, 1, 1, angle), 1);
    }
    return device.engine.calls;
}

TEST_F(VimTest, UprightShapesStayEllipsesAndRectangles)
{
    // 180.4 and 359.5 degrees are close enough to a quarter-turn multiple to count as one, so the
    // shapes need not become polygons.
    for (double degrees : {90.0, 180.4, 270.0, 359.5}) {
        const auto calls = Record(8, 50, 50, GtoR(degrees));
        ASSERT_EQ(calls.size(), 2u) << degrees;
        EXPECT_EQ(calls[0].op, "ellipse") << degrees;
        EXPECT_EQ(calls[1].op, "rect") << degrees;
    }
    const auto turned = Record(8, 50, 50, PI_2);
    // The 20 by 10 box becomes 10 by 20, and one less each way because its right and bottom limits
    // are exclusive.
    EXPECT_EQ(turned[0].rect, QRect(50, 30, 9, 19));  // (0, 0)-(20, 10) turned: (50, 50)-(60, 30)
    EXPECT_EQ(turned[1].rect, QRect(50, 40, 19, 9));  // (0, 0)-(10, 20) turned: (50, 50)-(70, 40)
    EXPECT_FALSE(turned[1].brush);
    EXPECT_EQ(turned[1].penColour, QColor(255, 255, 255));  // unfilled: the white pen draws
}

TEST_F(VimTest, TurnedShapesBecomePolygons)
{
    const auto calls = Record(8, 0, 0, GtoR(45));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "polygon");
    ASSERT_EQ(calls[0].points.size(), 90u);
    // Vertex k at 4(k+1) degrees about the centre (10, 5) with semi-axes 10 and 5, turned by 45.
    for (int k : {0, 22, 44, 89}) {
        const double t = PI2 / 90.0 * (k + 1);
        // Coordinates are cut to integers before the turn. For k = 0 the angle is 4 degrees: 9.97
        // gives 9 and 0.35 gives 0, so the point is (19, 5). Turning first would give other
        // pixels.
        CPoint p(int(10 * std::cos(t)) + 10, int(5 * std::sin(t)) + 5);
        RotatePoint(p, GtoR(45));
        EXPECT_EQ(calls[0].points[k], p.ToQPoint()) << k;
    }
    EXPECT_EQ(calls[1].op, "polyline");
    ASSERT_EQ(calls[1].points.size(), 5u);  // the outline closes on its first vertex
    EXPECT_EQ(calls[1].points.front(), calls[1].points.back());
    CPoint corner(10, 20);
    RotatePoint(corner, GtoR(45));
    // Vertex 2 is the corner diagonally opposite the start.
    EXPECT_EQ(calls[1].points[2], corner.ToQPoint());
}

TEST_F(VimTest, FilledShapeWithAWhiteUnflaggedPenHasNoOutline)
{
    const auto calls = Record(4, 10, 10, 0.0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "polygon");
    // White without the flag bit means no outline when the shape is filled. An unfilled shape with
    // the same pen is still drawn in white, as the second shape of image 8 shows.
    EXPECT_FALSE(calls[0].pen);
    EXPECT_TRUE(calls[0].brush);
    const std::vector<QPoint> expected{{10, 10}, {20, 10}, {10, 20}};
    EXPECT_EQ(calls[0].points, expected);
    const auto ellipse = Record(3, 50, 50, 0.0);
    ASSERT_EQ(ellipse.size(), 1u);
    EXPECT_EQ(ellipse[0].op, "ellipse");
    // The box from (-10, -5) to (10, 5) moves to (40, 45)-(60, 55) and again loses one pixel each
    // way.
    EXPECT_EQ(ellipse[0].rect, QRect(40, 45, 19, 9));
    EXPECT_FALSE(ellipse[0].brush);
}

TEST_F(VimTest, DrawingRestoresThePenAndBrushItReplaced)
{
    CDC dc(&m_image);
    CPen pen(plat::PS_SOLID, 0, 0x123456);
    CBrush brush(0x654321);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    EXPECT_EQ(LMImage(&dc, 8, 0, 0, 1, 1, 0.0), 1);
    // The comparison is by address: the caller's own objects must be selected again, not ones of
    // equal colour.
    EXPECT_EQ(dc.CurrentPen(), &pen);
    EXPECT_EQ(dc.CurrentBrush(), &brush);
}

TEST_F(VimTest, PictureOfASymbolInItsPlacings)
{
    QImage picture(360, 120, QImage::Format_RGB32);
    picture.fill(QColor(0xF0, 0xF0, 0xF0));
    {
        // The scope ends the painting before the picture is read and saved.
        CDC dc(&picture);
        EXPECT_EQ(LMImage(&dc, 10, 45, 60, 1, 1, 0.0), 1);
        EXPECT_EQ(LMImage(&dc, 10, 125, 60, 1, 1, GtoR(45)), 1);
        EXPECT_EQ(LMImage(&dc, 10, 200, 60, 1, 1, PI_2), 1);
        SetModeInversX(1);
        EXPECT_EQ(LMImage(&dc, 10, 260, 60, 1, 1, 0.0), 1);
        // The colour stays in force after this test; SetUp clears it for the next test of the
        // fixture.
        SetSubnetColor(3);
        EXPECT_EQ(LMImage(&dc, 10, 320, 60, 1, 1, 0.0), 1);
    }
    // The body's fill at the first placing and at the monochrome one.
    EXPECT_EQ(picture.pixel(45 - 18, 60 + 10), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(picture.pixel(320 - 18, 60 + 10), qRgb(0xFF, 0, 0));
    EXPECT_EQ(picture.pixel(45, 60 - 15), qRgb(0xFF, 0, 0));  // the pixel, as stored
    EXPECT_TRUE(zemiltest::SavePicture(picture, "tessaprim_vim.png"));
}

// Mutated and cut pictures, bounded and seeded: drawing stays inside the data and ends.
TEST(VimRobustness, DamagedPicturesAreDrawnSafely)
{
    // Static because the registration lambda below captures nothing and can still reach it.
    static std::vector<uint8_t> damaged;
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(1998);
    const std::vector<uint8_t> intact = TestImages();
    QImage image(64, 64, QImage::Format_RGB32);
    CVim vim;
    for (int round = 0; round < 300; ++round) {
        damaged = intact;
        // Every third round is cut, possibly to nothing.
        if (round % 3 == 0)
            damaged.resize(random() % intact.size());
        // Between 1 and 8 bytes are overwritten. The empty check also keeps the modulo below from
        // dividing by zero.
        for (int i = 0, n = 1 + int(random() % 8); i < n && !damaged.empty(); ++i)
            damaged[random() % damaged.size()] = uint8_t(random());
        const std::string name = "damaged" + std::to_string(round);
        const plat::ResourceRegistration registration(name.c_str(), plat::ModuleKind::program,
            [](plat::ResourceModule& m) { m.Resource("VIMAGE", "vectimage", damaged); });
        // Starting must succeed even when the data is empty or broken; the damage may only show as
        // pictures left undrawn or drawn differently.
        ASSERT_EQ(InitVim(), 1);
        CDC dc(&image);
        // Angles from 0.3 to 3.0 radians bring in turned shapes, and id 6 asks for a picture that
        // the intact data does not have.
        for (short id = 1; id <= 10; ++id)
            EXPECT_EQ(LMImage(&dc, id, 32, 32, 1, 1, 0.3 * id), 1);
    }
}

TEST(VimPalette, ColoursFindTheirPens)
{
    CVim vim;
    // A new object already holds the pens of entries 0 and 4; further ones are made when first
    // asked for.
    ASSERT_EQ(vim.PenCount(), 2);
    EXPECT_EQ(vim.PenSlot(0).index, 0);
    EXPECT_EQ(vim.PenSlot(1).index, 4);
    EXPECT_EQ(vim.BrushCount(), 2);
    struct Case { COLORREF asked, shown; };
    // A colour is shown by a palette entry, which need not equal it: 0x7F7F7F and 0x808080 share
    // one pen, and 0x123456 ends as black.
    const Case cases[] = {
        {0x7F7F7F, 0x808080}, {0x808080, 0x808080}, {0x7FBFFF, 0x853E3F}, {0xFF003F, 0x400040},
        {0x123456, 0x000000}, {0xFFFFFF, 0xFFFFFF}, {0xF0FFF0, 0x00FFBF},
    };
    for (const Case& c : cases) {
        ASSERT_NE(GetMyPen(c.asked), nullptr);
        EXPECT_EQ(GetMyPen(c.asked)->Colour(), c.shown) << std::hex << c.asked;
        EXPECT_EQ(GetMyBrush(c.asked)->Colour(), c.shown) << std::hex << c.asked;
    }
    EXPECT_EQ(GetMyPen(COLORREF(0x808080)), GetMyPen(COLORREF(0x7F7F7F)));  // one pen per colour
    // 0x00FFBF is entry 51's colour, but entry 52's pen made earlier shows it too and is found first.
    EXPECT_EQ(GetMyPen(COLORREF(0x00FFBF)), GetMyPen(52));
    EXPECT_NE(GetMyPen(51), GetMyPen(52));
    // Pens made: 0, 4, then 18, 49, 37, 42, 52 in order of request, 51 last.
    const int made[] = {0, 4, 18, 49, 37, 42, 52, 51};
    // Two pens at the start and six made since; asking again for a colour that a pen already shows
    // adds none.
    ASSERT_EQ(vim.PenCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(vim.PenSlot(i).index, made[i]) << i;
    // An entry number past the palette gives null, so callers have to check before using the pen.
    EXPECT_EQ(GetMyPen(54), nullptr);
}

TEST(VimPalette, SubnetColours)
{
    struct Case { int n; COLORREF colour; };
    // Negative numbers share one grey. The colours come back as they are, 0x7F7F7F and not the
    // 0x808080 that a pen would show.
    const Case cases[] = {{-1, 0xBFBFBF}, {0, 0x3F3F3F}, {1, 0xFF0000}, {8, 0x7F7F7F}, {13, 0xFF00FF},
                          {14, 0x007F00}, {45, 0x7F7FFF}, {53, 0x003F00}, {-7, 0xBFBFBF}};
    for (const Case& c : cases)
        EXPECT_EQ(GetSubnetColor(c.n), c.colour) << c.n;
}

TEST(VimPalette, HollowColourIsTheLightestGreyTheDeviceShows)
{
    CVim vim;
    struct Case { QImage::Format format; COLORREF grey; };
    // The result depends on how finely the device stores colours. With 5 bits for red, 11100
    // widens to 11100111, which is 0xE7; with 4 bits, 0xD widens to 0xDD.
    const Case cases[] = {{QImage::Format_RGB32, 0xEBEBEB}, {QImage::Format_RGB16, 0xE7E7E7},
                          {QImage::Format_RGB444, 0xDDDDDD}};
    for (const Case& c : cases) {
        QImage image(4, 4, c.format);
        CDC dc(&image);
        EXPECT_EQ(GetHollowColor(&dc), c.grey) << c.format;
    }
    QImage coarse(4, 4, QImage::Format_RGB444), fine(4, 4, QImage::Format_RGB32);
    CDC first(&coarse), second(&fine);
    // The coarse device asks first, so its grey 0xDDDDDD is the one kept, although the fine device
    // would give 0xEBEBEB.
    CPen* pen = GetHollowPen(&first);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->Colour(), 0xDDDDDDu);
    EXPECT_EQ(GetHollowPen(&second), pen);  // made once, whatever the context
}

}  // namespace
