// Drawing in the class library's terms on Qt's painting: points, sizes and rectangles with
// Win32 semantics (right and bottom exclusive), pens, brushes, system regions on QRegion, and a
// device context over a QPainter that keeps the selected pen and brush, the current position
// and the raster operation, so that drawing code reads as the system writes it.
#pragma once

#include "platform/wintypes.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <memory>

class QPainter;
class QPaintDevice;

namespace plat {

using COLORREF = uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | COLORREF(g & 0xFF) << 8 | COLORREF(b & 0xFF) << 16;
}
QColor ToQColor(COLORREF colour);
COLORREF FromQColor(const QColor& colour);

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int x, int y) : SIZE{x, y} {}
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x0, int y0) : POINT{x0, y0} {}
    CPoint(POINT p) : POINT(p) {}
    explicit CPoint(QPoint p) : POINT{p.x(), p.y()} {}
    QPoint ToQPoint() const { return {x, y}; }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    CPoint operator+(const POINT& o) const { return {x + o.x, y + o.y}; }
    CPoint operator-(const POINT& o) const { return {x - o.x, y - o.y}; }
    CPoint operator+(const SIZE& s) const { return {x + s.cx, y + s.cy}; }
    void Offset(int dx, int dy) { x += dx, y += dy; }
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    CRect(POINT topLeft, POINT bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
    // Qt's rectangle, whose right and bottom are inclusive.
    explicit CRect(const QRect& r) : RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1} {}
    QRect ToQRect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    // Left and top inclusive, right and bottom exclusive.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void NormalizeRect();
    void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    void SetRectEmpty() { *this = CRect(); }
    // As the system: an empty result is all zeros and false.
    bool IntersectRect(const RECT& a, const RECT& b);
    // Empty rectangles add nothing.
    bool UnionRect(const RECT& a, const RECT& b);
    bool operator==(const RECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const RECT& o) const { return !(*this == o); }
};

// Pen styles, raster operations, stock objects, region results.
enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5 };
enum : int { R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_NOTXORPEN = 10, R2_COPYPEN = 13 };
enum : int { WHITE_BRUSH = 0, BLACK_BRUSH = 4, NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8 };
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum : int { ALTERNATE = 1, WINDING = 2 };

// A pen or a brush; it has a handle once created.
class CGdiObject {
public:
    enum class Kind { pen, brush };
    explicit CGdiObject(Kind kind) : m_kind(kind) {}
    virtual ~CGdiObject() = default;
    Kind ObjectKind() const { return m_kind; }
    bool GetSafeHandle() const { return m_created; }
    bool DeleteObject();

protected:
    Kind m_kind;
    bool m_created = false;
};

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(Kind::pen) {}
    CPen(int style, int width, COLORREF colour);
    bool CreatePen(int style, int width, COLORREF colour);
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Colour() const { return m_colour; }

private:
    int m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_colour = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(Kind::brush) {}
    explicit CBrush(COLORREF colour);
    bool CreateSolidBrush(COLORREF colour);
    // A stock hollow brush: it paints nothing.
    bool CreateNullBrush();
    bool IsNull() const { return m_null; }
    COLORREF Colour() const { return m_colour; }

private:
    COLORREF m_colour = 0;
    bool m_null = false;
};

// The stock pens and brushes (WHITE_BRUSH, NULL_PEN...).
CGdiObject* GetStockObject(int object);

// A system region.
class CRgn {
public:
    bool GetSafeHandle() const { return m_created; }
    bool CreateRectRgn(int l, int t, int r, int b);
    bool CreateRectRgnIndirect(const RECT* r) { return CreateRectRgn(r->left, r->top, r->right, r->bottom); }
    bool CreatePolygonRgn(const POINT* points, int count, int mode);
    // RGN_ERROR, NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int CopyRgn(const CRgn* src) { return CombineRgn(src, nullptr, RGN_COPY); }
    bool RectInRegion(const RECT* r) const;
    bool PtInRegion(int x, int y) const { return m_region.contains(QPoint(x, y)); }
    bool DeleteObject();
    const QRegion& Region() const { return m_region; }

private:
    int Complexity() const;
    QRegion m_region;
    bool m_created = false;
};

// A device context: draws on a painter of its own (on a paint device) or on one it is given.
// Pens of width 0 or 1 are one pixel wide; Rectangle and Ellipse cover left..right-1 and
// top..bottom-1 as the system draws them.
class CDC {
public:
    explicit CDC(QPaintDevice* device);
    explicit CDC(QPainter* painter);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    QPainter* Painter() const { return m_painter; }

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int object);
    CPen* CurrentPen() const { return m_pen; }
    CBrush* CurrentBrush() const { return m_brush; }

    int SetROP2(int mode);
    int GetROP2() const { return m_rop; }
    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF GetBkColor() const { return m_bkColour; }
    // The colour the device shows for this one (the attribute device's nearest colour).
    COLORREF GetNearestColor(COLORREF colour) const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    bool LineTo(int x, int y);
    bool LineTo(POINT p) { return LineTo(p.x, p.y); }
    bool Rectangle(int l, int t, int r, int b);
    bool Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    bool Ellipse(int l, int t, int r, int b);
    bool Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    bool Polygon(const POINT* points, int count);
    bool Polyline(const POINT* points, int count);
    COLORREF SetPixel(int x, int y, COLORREF colour);
    void DrawFocusRect(const RECT* r);
    bool TextOut(int x, int y, const QString& text);

    // Coordinates between the device and the painter's logical space.
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* r) const { DPtoLP(reinterpret_cast<POINT*>(r), 2); }
    void LPtoDP(POINT* points, int count = 1) const;

private:
    void ApplyPen();
    void ApplyBrush();
    void ApplyRop();

    std::unique_ptr<QPainter> m_own;
    QPainter* m_painter = nullptr;
    CPen* m_pen;
    CBrush* m_brush;
    int m_rop = R2_COPYPEN;
    COLORREF m_textColour = 0;
    COLORREF m_bkColour = 0xFFFFFF;
    CPoint m_position;
};

// What an owner-drawn control is asked to draw.
enum : unsigned { ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4 };
enum : unsigned { ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10,
                  ODS_COMBOBOXEDIT = 0x1000 };
struct DRAWITEMSTRUCT {
    int itemID;
    unsigned itemAction;
    unsigned itemState;
    CDC* pDC;
    CRect rcItem;
};
struct MEASUREITEMSTRUCT {
    int itemID;
    int itemWidth;
    int itemHeight;
};

}  // namespace plat
