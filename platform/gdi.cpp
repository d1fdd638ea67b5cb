// Drawing objects and the device context on QPainter.
#include "platform/gdi.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <utility>

namespace plat {

// Gives Windows-style drawing calls a Qt back end: pens, brushes and regions hold plain values,
// and the device context turns them into QPainter state at the moment of drawing. Selecting an
// object only swaps a pointer; the line and shape calls then apply the pen, brush and raster mode
// they need afresh, because pixel, focus and text drawing set the painter directly. A created
// object must be deleted before it can be created again. Contexts start with the shared stock
// black pen and white brush, and without a painter their drawing calls do nothing.
QColor ToQColor(COLORREF colour)
{
    // Red sits in the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

COLORREF FromQColor(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

// Takes the larger of the left and top edges and the smaller of the right and bottom ones.
// (0,0,10,10) with (5,5,20,20) gives (5,5,10,10); rectangles that only touch give zeros and false.
bool CRect::IntersectRect(const RECT& a, const RECT& b)
{
    *this = CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom));
    if (IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    return true;
}

bool CRect::UnionRect(const RECT& a, const RECT& b)
{
    // An empty rectangle adds nothing, wherever it lies; without this check its corner would
    // stretch the result.
    const CRect ra(a), rb(b);
    if (ra.IsRectEmpty())
        *this = rb;
    else if (rb.IsRectEmpty())
        *this = ra;
    else
        *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom));
    if (IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    return true;
}

// Only the created mark is cleared, which lets the object be created anew; the result tells
// whether there was anything to delete.
bool CGdiObject::DeleteObject()
{
    const bool had = m_created;
    m_created = false;
    return had;
}

CPen::CPen(int style, int width, COLORREF colour) : CPen() { CreatePen(style, width, colour); }

bool CPen::CreatePen(int style, int width, COLORREF colour)
{
    // A live pen is refused and keeps its values; DeleteObject has to come first.
    if (m_created)
        return false;
    m_style = style, m_width = width, m_colour = colour & 0xFFFFFF;
    return m_created = true;
}

CBrush::CBrush(COLORREF colour) : CBrush() { CreateSolidBrush(colour); }

bool CBrush::CreateSolidBrush(COLORREF colour)
{
    if (m_created)
        return false;
    // The null mark is reset because the same object may have been a hollow brush before its
    // deletion.
    m_colour = colour & 0xFFFFFF, m_null = false;
    return m_created = true;
}

bool CBrush::CreateNullBrush()
{
    if (m_created)
        return false;
    m_null = true;
    return m_created = true;
}

CGdiObject* GetStockObject(int object)
{
    static CBrush white(0xFFFFFF), black(0);
    static CPen whitePen(PS_SOLID, 0, 0xFFFFFF), blackPen(PS_SOLID, 0, 0), nullPen(PS_NULL, 0, 0);
    // The hollow brush needs a Create call after its construction, so a lambda makes it once, on
    // first use.
    static CBrush* hollow = [] {
        static CBrush brush;
        brush.CreateNullBrush();
        return &brush;
    }();
    switch (object) {
    case WHITE_BRUSH: return &white;
    case BLACK_BRUSH: return &black;
    case NULL_BRUSH: return hollow;
    case WHITE_PEN: return &whitePen;
    case BLACK_PEN: return &blackPen;
    case NULL_PEN: return &nullPen;
    default: return nullptr;
    }
}

bool CRgn::CreateRectRgn(int l, int t, int r, int b)
{
    if (m_created)
        return false;
    CRect rect(l, t, r, b);
    rect.NormalizeRect();
    // An empty rectangle still makes a created region, one that covers nothing and can serve as
    // the destination of CombineRgn.
    m_region = rect.IsRectEmpty() ? QRegion() : QRegion(rect.ToQRect());
    return m_created = true;
}

bool CRgn::CreatePolygonRgn(const POINT* points, int count, int mode)
{
    if (m_created || count < 0)
        return false;
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    // The mode matters where the outline crosses itself: winding fills the doubly enclosed middle
    // of a five-pointed star, odd-even leaves it open.
    m_region = QRegion(polygon, mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return m_created = true;
}

int CRgn::Complexity() const
{
    if (m_region.isEmpty())
        return NULLREGION;
    return m_region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The destination must already be created, and only RGN_COPY does without b. The result is
// computed before it is assigned, so the destination may also be a source. An unknown mode leaves
// the region as it was.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!m_created || !a || !a->m_created || (mode != RGN_COPY && (!b || !b->m_created)))
        return RGN_ERROR;
    switch (mode) {
    case RGN_AND: m_region = a->m_region & b->m_region; break;
    case RGN_OR: m_region = a->m_region | b->m_region; break;
    case RGN_XOR: m_region = a->m_region ^ b->m_region; break;
    case RGN_DIFF: m_region = a->m_region - b->m_region; break;
    case RGN_COPY: m_region = a->m_region; break;
    default: return RGN_ERROR;
    }
    return Complexity();
}

bool CRgn::RectInRegion(const RECT* r) const
{
    CRect rect(*r);
    rect.NormalizeRect();
    // The rectangle is put in order first, so swapped corners give the same answer; an empty one
    // never hits.
    return !rect.IsRectEmpty() && m_region.intersects(rect.ToQRect());
}

bool CRgn::DeleteObject()
{
    const bool had = m_created;
    // The area is dropped as well, so Complexity answers NULLREGION afterwards.
    m_region = QRegion();
    m_created = false;
    return had;
}

// The context owns this painter and ends it on destruction. m_painter is set from m_own, so m_own
// must be declared first in the class.
CDC::CDC(QPaintDevice* device) : m_own(std::make_unique<QPainter>(device)), m_painter(m_own.get())
{
    m_pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    m_brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
}

// The painter is borrowed: its owner must keep it alive while the context draws, and finds the
// pen, brush and composition mode changed afterwards.
CDC::CDC(QPainter* painter) : m_painter(painter)
{
    m_pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    m_brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
}

CDC::~CDC() = default;

// Returns the pen selected before, so that a caller can put it back. The context keeps only the
// pointer, so a selected pen must outlive its use; null changes nothing.
CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen)
        return nullptr;
    return std::exchange(m_pen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush)
        return nullptr;
    return std::exchange(m_brush, brush);
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    if (object->ObjectKind() == CGdiObject::Kind::pen)
        return SelectObject(static_cast<CPen*>(object));
    return SelectObject(static_cast<CBrush*>(object));
}

CGdiObject* CDC::SelectStockObject(int object) { return SelectObject(GetStockObject(object)); }

int CDC::SetROP2(int mode) { return std::exchange(m_rop, mode); }

COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_textColour, colour); }

COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_bkColour, colour); }

COLORREF CDC::GetNearestColor(COLORREF colour) const
{
    // Only images with a direct colour format of 8 to 23 bits per pixel can round a colour. For
    // other devices the colour comes back as it is, without its top byte.
    const auto* image = m_painter ? dynamic_cast<const QImage*>(m_painter->device()) : nullptr;
    if (!image || image->depth() >= 24 || image->format() == QImage::Format_Indexed8 ||
        image->depth() < 8)
        return colour & 0xFFFFFF;
    // One pixel of the same format does the rounding: the colour is stored and read back with the
    // precision that the image has.
    QImage pixel(1, 1, image->format());
    pixel.setPixelColor(0, 0, ToQColor(colour));
    return FromQColor(pixel.pixelColor(0, 0));
}

void CDC::ApplyPen()
{
    if (!m_pen->GetSafeHandle() || m_pen->Style() == PS_NULL) {
        m_painter->setPen(Qt::NoPen);
        return;
    }
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    const int style = m_pen->Style();
    // Width 0 is Qt's cosmetic pen, which stays one pixel wide under any scaling; wider pens scale
    // with the drawing. A style outside the table is drawn solid.
    QPen pen(ToQColor(m_pen->Colour()), m_pen->Width() <= 1 ? 0 : m_pen->Width(),
             style >= 0 && style < 5 ? styles[style] : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    m_painter->setPen(pen);
}

void CDC::ApplyBrush()
{
    if (!m_brush->GetSafeHandle() || m_brush->IsNull())
        m_painter->setBrush(Qt::NoBrush);
    else
        m_painter->setBrush(ToQColor(m_brush->Colour()));
}

// Set before each line or shape, so an XOR mode does not leak into later drawing; modes not listed
// paint plainly over what is there.
void CDC::ApplyRop()
{
    switch (m_rop) {
    case R2_NOTXORPEN: m_painter->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    case R2_XORPEN: m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case R2_NOT: m_painter->setCompositionMode(QPainter::RasterOp_NotDestination); break;
    default: m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
}

// Works without a painter, as only the stored position changes; LineTo starts from it and moves it
// to its own end.
CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_position, CPoint(x, y)); }

bool CDC::LineTo(int x, int y)
{
    if (!m_painter)
        return false;
    ApplyPen(), ApplyRop();
    m_painter->drawLine(m_position.ToQPoint(), QPoint(x, y));
    m_position = CPoint(x, y);
    return true;
}

bool CDC::Rectangle(int l, int t, int r, int b)
{
    if (!m_painter)
        return false;
    CRect rect(l, t, r, b);
    rect.NormalizeRect();
    ApplyPen(), ApplyBrush(), ApplyRop();
    // Qt's outline lies one pixel beyond the width it is given, while the right and bottom edges
    // here are exclusive. Rectangle(0,0,10,10) therefore passes 9 by 9 and covers pixels 0 to 9.
    m_painter->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    return true;
}

bool CDC::Ellipse(int l, int t, int r, int b)
{
    if (!m_painter)
        return false;
    CRect rect(l, t, r, b);
    rect.NormalizeRect();
    ApplyPen(), ApplyBrush(), ApplyRop();
    m_painter->drawEllipse(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    return true;
}

static QPolygon ToPolygon(const POINT* points, int count)
{
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return polygon;
}

bool CDC::Polygon(const POINT* points, int count)
{
    if (!m_painter || count < 2)
        return false;
    ApplyPen(), ApplyBrush(), ApplyRop();
    m_painter->drawPolygon(ToPolygon(points, count), Qt::OddEvenFill);
    return true;
}

// Neither reads nor moves the position that LineTo uses, and sets no brush, as an open line has no
// inside.
bool CDC::Polyline(const POINT* points, int count)
{
    if (!m_painter || count < 2)
        return false;
    ApplyPen(), ApplyRop();
    m_painter->drawPolyline(ToPolygon(points, count));
    return true;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    if (!m_painter)
        return COLORREF(-1);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setPen(QPen(ToQColor(colour), 0));
    m_painter->drawPoint(x, y);
    // Reports the colour as the device can hold it, which may differ from the one asked for.
    return GetNearestColor(colour);
}

void CDC::DrawFocusRect(const RECT* r)
{
    const CRect rect(*r);
    if (!m_painter || rect.IsRectEmpty())
        return;
    // XOR with white inverts the pixels, so drawing the same rectangle a second time removes it.
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter->setPen(QPen(Qt::white, 0, Qt::DotLine));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    // Put back because the painter may be a borrowed one that others go on drawing with.
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

bool CDC::TextOut(int x, int y, const QString& text)
{
    if (!m_painter)
        return false;
    const QFontMetrics metrics(m_painter->font());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->fillRect(box, ToQColor(m_bkColour));
    m_painter->setPen(ToQColor(m_textColour));
    // y is the top of the text, but Qt places text by its baseline, so the ascent is added. With y
    // 20 and an ascent of 12, the baseline is at 32.
    m_painter->drawText(QPoint(x, y + metrics.ascent()), text);
    return true;
}

void CDC::DPtoLP(POINT* points, int count) const
{
    // Inverts the whole transform, window and viewport included, so it undoes LPtoDP up to
    // rounding to whole pixels. Without a painter the points stay as they are.
    const QTransform toLogical = m_painter ? m_painter->combinedTransform().inverted() : QTransform();
    for (int i = 0; i < count; ++i) {
        const QPoint p = toLogical.map(QPoint(points[i].x, points[i].y));
        points[i] = {p.x(), p.y()};
    }
}

void CDC::LPtoDP(POINT* points, int count) const
{
    const QTransform toDevice = m_painter ? m_painter->combinedTransform() : QTransform();
    for (int i = 0; i < count; ++i) {
        const QPoint p = toDevice.map(QPoint(points[i].x, points[i].y));
        points[i] = {p.x(), p.y()};
    }
}

}  // namespace plat
