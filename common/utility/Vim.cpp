// The vector image renderer and its palette cache of pens and brushes.
#include "Vim.h"

#include "Angles.h"
#include "Rounding.h"

#include "platform/resources.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessaprim {

// A position in this table is the index used for pens, brushes and subnet colours, so reordering
// entries changes what is drawn. Some display colours occur more than once (0x400040 at 36 and
// 37); a search by display colour finds the first.
const VimColour VIM_PALETTE[VIM_PALETTE_SIZE] = {
    {0x000000, 0x000000}, {0x00003F, 0x000040}, {0x00007F, 0x000080}, {0x3F3F7F, 0x404080},
    {0x0000FF, 0x0000FF}, {0x7F7FFF, 0x8080FF}, {0x007F7F, 0x008080}, {0x003F7F, 0x004080},
    {0x007FFF, 0x0080FF}, {0x3F7FFF, 0x4080FF}, {0x00FFFF, 0x00FFFF}, {0x7FFFFF, 0x80FFFF},
    {0x3F7F7F, 0x408080}, {0x003F00, 0x004000}, {0x007F00, 0x008000}, {0x00FF00, 0x00FF00},
    {0x00FF7F, 0x00FF80}, {0x7FFF7F, 0x80FF80}, {0x7F7F7F, 0x808080}, {0x3F3F00, 0x404000},
    {0x3F7F00, 0x408000}, {0x7F7F00, 0x808000}, {0x3FFF00, 0x40FF00}, {0x7FFF00, 0x80FF00},
    {0x7F7F3F, 0x808040}, {0x7F0000, 0x800000}, {0xFF0000, 0xFF0000}, {0x7F3F00, 0x804000},
    {0xFFFF00, 0xFFFF00}, {0xFFFF7F, 0xFFFF80}, {0xBFBFBF, 0xC0C0C0}, {0x3F0000, 0x400000},
    {0xA00000, 0xA00000}, {0xFF7F7F, 0xFF8080}, {0xBF7F00, 0xC08000}, {0xFF7F00, 0xFF8000},
    {0x3F003F, 0x400040}, {0xFF003F, 0x400040}, {0x7F007F, 0x800080}, {0x3F007F, 0x400080},
    {0xBF7F7F, 0xC08080}, {0xBF7FFF, 0xC080FF}, {0xFFFFFF, 0xFFFFFF}, {0x7F003F, 0x800040},
    {0xFF007F, 0xFF0080}, {0x7F00FF, 0x8000FF}, {0xFF00FF, 0xFF00FF}, {0xFF7FFF, 0xFF80FF},
    {0xFFBF7F, 0xFFBF7F}, {0x7FBFFF, 0x853E3F}, {0x3F3F3F, 0x3F3F3F}, {0x00FFBF, 0x00FFBF},
    {0xF0FFF0, 0x00FFBF}, {0xF0F0FF, 0x00FFBF},
};

// When not 0, ReadPrimitive negates every x it reads, and InversY does the same for y. LMImage
// sets both back to 0 after drawing, so they hold for one image.
int CVim::InversX = 0;
int CVim::InversY = 0;

// The library-wide drawing state and the renderer's private operations.
struct VimAccess {
    // The CVim constructed last, not owned. While it is null, the pen and brush getters give null.
    static inline CVim* current = nullptr;
    // The whole image resource, loaded by the first LMImage call if InitVim has not been called
    // before, and then kept for later calls.
    static inline std::optional<std::vector<uint8_t>> imageData;
    // While set, the colours passed to the LMImage overloads are ignored in favour of the
    // overrides set with the mode.
    static inline bool monochrome = false;
    // Zero means no override: the primitive's own colour is used. The same holds for
    // brushOverride.
    static inline COLORREF penOverride = 0;
    static inline COLORREF brushOverride = 0;
    // Holds for the next image only; LMImage clears it when it has drawn.
    static inline bool invertColour = false;

    static CPen* Pen(COLORREF colour) { return current ? current->GetPen(colour) : nullptr; }
    static CBrush* Brush(COLORREF colour) { return current ? current->GetBrush(colour) : nullptr; }
    static CPen* Pen(int index) { return current ? current->GetPen(index) : nullptr; }
    static CBrush* Brush(int index) { return current ? current->GetBrush(index) : nullptr; }
    static CPen* Hollow(CDC* dc) { return current ? current->HollowPen(dc) : nullptr; }
};

CVim::CVim()
{
    VimAccess::current = this;
    InitPens();
}

CVim::~CVim()
{
    // Destroying an older object must not detach a newer one that has taken its place.
    if (VimAccess::current == this)
        VimAccess::current = nullptr;
}

void CVim::RecordPen(int index)
{
    // Entries follow the order of creation, not the palette order, so each one carries its palette
    // index. A pen is recorded when it is made, which keeps the table within the palette's size.
    m_penIndex[m_nPens++] = {VIM_PALETTE[index].image, VIM_PALETTE[index].display, index};
}

void CVim::RecordBrush(int index)
{
    m_brushIndex[m_nBrushes++] = {VIM_PALETTE[index].image, VIM_PALETTE[index].display, index};
}

void CVim::InitPens()
{
    m_nPens = m_nBrushes = 0;
    // Only black and red are made in advance; GetPen and GetBrush make the others at first use.
    // The handle test lets existing objects be recorded again after the counts are reset, without
    // creating them twice.
    for (int index : {0, 4}) {
        if (m_pens[index].GetSafeHandle() || m_pens[index].CreatePen(plat::PS_SOLID, 0, VIM_PALETTE[index].display))
            RecordPen(index);
    }
    for (int index : {0, 4}) {
        if (m_brushes[index].GetSafeHandle() || m_brushes[index].CreateSolidBrush(VIM_PALETTE[index].display))
            RecordBrush(index);
    }
}

CPen* CVim::GetPen(int index)
{
    if (index < 0 || index >= VIM_PALETTE_SIZE)
        return nullptr;
    CPen& pen = m_pens[index];
    if (!pen.GetSafeHandle()) {
        if (!pen.CreatePen(plat::PS_SOLID, 0, VIM_PALETTE[index].display))
            return nullptr;
        // Recorded only after creation has succeeded, so a failed pen leaves no entry and is tried
        // again at the next request.
        RecordPen(index);
    }
    return &pen;
}

CBrush* CVim::GetBrush(int index)
{
    if (index < 0 || index >= VIM_PALETTE_SIZE)
        return nullptr;
    CBrush& brush = m_brushes[index];
    if (!brush.GetSafeHandle()) {
        if (!brush.CreateSolidBrush(VIM_PALETTE[index].display))
            return nullptr;
        RecordBrush(index);
    }
    // The brush stays a member of this object, so the pointer must not be used after the CVim is
    // gone.
    return &brush;
}

CPen* CVim::HollowPen(CDC* dc)
{
    // The colour is chosen for the device context of the first successful call; later calls return
    // the same pen whatever context they pass.
    if (!m_hollowPen.GetSafeHandle() && !m_hollowPen.CreatePen(plat::PS_SOLID, 0, GetHollowColor(dc)))
        return nullptr;
    return &m_hollowPen;
}

int CVim::QuickIndex(const IndexSlot* table, int count, COLORREF colour)
{
    // Either colour of an entry matches, so a pen already made is found without searching the
    // whole palette.
    for (int i = 0; i < count; ++i)
        if (table[i].image == colour || table[i].display == colour)
            return table[i].index;
    return -1;
}

int CVim::GetIndexColor(COLORREF colour)
{
    for (int i = 0; i < VIM_PALETTE_SIZE; ++i)
        if (VIM_PALETTE[i].image == colour)
            return i;
    return -1;
}

int CVim::GetIndexVipColor(COLORREF colour)
{
    for (int i = 0; i < VIM_PALETTE_SIZE; ++i)
        if (VIM_PALETTE[i].display == colour)
            return i;
    // Unlike GetIndexColor, which reports a miss as -1, this last search falls back to index 0,
    // black, so the callers end up with a valid index.
    return 0;
}

int CVim::IndexOfPen(COLORREF colour) const
{
    // Pens already made are searched first, then the image colours, then the display colours.
    // 0x400040 is no image colour, so without a cached match it is found as a display colour at
    // index 36; an unknown colour ends at 0.
    int index = GetQuickIndexColorPen(colour);
    if (index < 0)
        index = GetIndexColor(colour);
    return index < 0 ? GetIndexVipColor(colour) : index;
}

int CVim::IndexOfBrush(COLORREF colour) const
{
    // Same search order as IndexOfPen, but over the brushes already made, which can be a different
    // set from the pens.
    int index = GetQuickIndexColorBrush(colour);
    if (index < 0)
        index = GetIndexColor(colour);
    return index < 0 ? GetIndexVipColor(colour) : index;
}

int InitVim()
{
    std::optional<std::vector<uint8_t>> data = plat::LoadResource("VIMAGE", "vectimage");
    // On failure any data loaded earlier stays in place.
    if (!data)
        return 0;
    VimAccess::imageData = std::move(data);
    return 1;
}

CPen* GetMyPen(int index) { return VimAccess::Pen(index); }
CPen* GetMyPen(COLORREF colour) { return VimAccess::Pen(colour); }
CBrush* GetMyBrush(int index) { return VimAccess::Brush(index); }
CBrush* GetMyBrush(COLORREF colour) { return VimAccess::Brush(colour); }

COLORREF GetHollowColor(CDC* dc)
{
    // Tries greys from 235 down to 126 and takes the lightest one the device shows exactly, so
    // that the pen's colour is not replaced by a neighbouring one.
    for (int k = 0; k < 110; ++k) {
        const COLORREF grey = plat::RGB(235 - k, 235 - k, 235 - k);
        if (dc->GetNearestColor(grey) == grey)
            return grey;
    }
    return 0xBFBFBF;
}

CPen* GetHollowPen(CDC* dc) { return VimAccess::Hollow(dc); }

void SetMonochromeMode(COLORREF colour)
{
    // Stays in force over any number of images until SetNormalDrawMode is called.
    VimAccess::monochrome = true;
    VimAccess::penOverride = VimAccess::brushOverride = colour;
}

void SetNormalDrawMode()
{
    VimAccess::monochrome = false;
    VimAccess::penOverride = VimAccess::brushOverride = 0;
}

void SetSubnetColor(int n) { SetMonochromeMode(GetSubnetColor(n)); }

COLORREF GetSubnetColor(int n)
{
    // The table is read at n + 1: its 15 entries serve n from -1 to 13, and anything below -1 is
    // treated as -1. From 14 on the first 40 palette entries are used in turn, so 45 takes entry
    // 5.
    static const int indexes[] = {30, 50, 26, 14, 4, 38, 7, 27, 28, 18, 11, 35, 15, 45, 46};
    if (n >= 14)
        return VIM_PALETTE[n % 40].image;
    return VIM_PALETTE[indexes[std::max(n, -1) + 1]].image;
}

void SetModeInversX(int on) { CVim::InversX = on; }
void SetModeInversY(int on) { CVim::InversY = on; }
void SetInvertColorMode(int on) { VimAccess::invertColour = on != 0; }
void SetSubstColor(COLORREF, COLORREF) {}

namespace {

constexpr uint16_t VIM_MAGIC = 0x1998;
// The image directory follows this many bytes: a 16-bit count, then entries of 8 bytes.
constexpr size_t VIM_HEADER = 100;
// One byte of kind, two 16-bit coordinates, and two 32-bit words for pen and brush: 1 + 4 + 8 =
// 13.
constexpr size_t VIM_RECORD = 13;
constexpr int VIM_MAX_POINTS = 100;

// Little-endian reads that give nothing past the end of the data.
class VimReader {
public:
    // Only a reference is kept, so the data must outlive the reader.
    explicit VimReader(const std::vector<uint8_t>& data) : m_data(data) {}
    // Compares by subtraction, since offset + size could wrap around for a large offset taken from
    // the data.
    bool Has(size_t offset, size_t size) const { return offset <= m_data.size() && size <= m_data.size() - offset; }
    uint32_t U(size_t offset, int size) const
    {
        uint32_t value = 0;
        // Starts at the last byte, which is the most significant: the bytes 98 19 give 0x1998.
        // There is no bounds check here, so callers test Has first.
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | m_data[offset + i];
        return value;
    }
    int16_t I16(size_t offset) const { return int16_t(U(offset, 2)); }

private:
    const std::vector<uint8_t>& m_data;
};

// One shape gathered from one or more records. Colours and flags come from the first record, while
// each record can add a point; records tells LMImage how far to advance.
struct Primitive {
    int kind = 0;
    COLORREF penColour = 0;
    int penFlag = 0;
    COLORREF fillColour = 0;
    int fillFlag = 0;
    std::vector<CPoint> points;
    int records = 0;
};

// Reads the primitive that starts at offset: its first record and the kind-0 records after it.
Primitive ReadPrimitive(const VimReader& in, size_t offset, int sx, int sy)
{
    Primitive p;
    p.kind = int(in.U(offset, 1));
    const uint32_t pen = in.U(offset + 5, 4), brush = in.U(offset + 9, 4);
    // The low three bytes are the colour and the top byte is the flag: 0x010000FF is red with flag
    // 1.
    p.penColour = pen & 0xFFFFFF, p.penFlag = int(pen >> 24);
    p.fillColour = brush & 0xFFFFFF, p.fillFlag = int(brush >> 24);
    // The first record is accepted whatever its kind; after it, any kind other than 0 begins the
    // next primitive.
    for (size_t at = offset; in.Has(at, VIM_RECORD) && (at == offset || in.U(at, 1) == 0);
         at += VIM_RECORD, ++p.records) {
        // Points beyond the limit are dropped, but the loop step still counts their records, so
        // the next primitive is found at the right place.
        if (p.points.size() == size_t(VIM_MAX_POINTS))
            continue;
        int x = int(in.I16(at + 1)) * sx, y = int(in.I16(at + 3)) * sy;
        p.points.emplace_back(CVim::InversX ? -x : x, CVim::InversY ? -y : y);
    }
    return p;
}

// The vertices of an ellipse or rectangle that is not drawn upright.
std::vector<CPoint> Expand(const Primitive& p)
{
    const CPoint p1 = p.points[0], p2 = p.points[1];
    // The two stored points are opposite corners; the four are listed in order around the edge, so
    // that the outline does not cross itself.
    if (p.kind == 4)
        return {p1, {p2.x, p1.y}, p2, {p1.x, p2.y}};
    // Half the width and height of the box between the two points; abs lets the corners come in
    // either order, as they may after mirroring.
    const int a = std::abs((p1.x - p2.x) / 2), b = std::abs((p1.y - p2.y) / 2);
    const CPoint centre((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    std::vector<CPoint> vertices;
    double t = 0.0;
    for (int k = 0; k < 90; ++k) {
        // The angle advances before use, so the first vertex lies one step in and the last one
        // completes the turn.
        t += PI2 / 90.0;
        vertices.emplace_back(TruncToInt(a * std::cos(t)) + centre.x, TruncToInt(b * std::sin(t)) + centre.y);
    }
    return vertices;
}

// An outline of a shape turned off the axes is closed through its first vertex again.
void DrawTurned(CDC* dc, std::vector<CPoint> vertices, bool filled)
{
    if (filled) {
        dc->Polygon(vertices.data(), int(vertices.size()));
    } else {
        // Polygon joins the last vertex to the first by itself, but Polyline does not.
        vertices.push_back(vertices.front());
        dc->Polyline(vertices.data(), int(vertices.size()));
    }
}

void DrawPrimitive(CDC* dc, const Primitive& p, int x, int y, double angle, bool orto)
{
    // A pixel (kind 7) needs one point and the other kinds two; this check is what makes the fixed
    // indexes below, and those in Expand, valid.
    const size_t needed = p.kind == 7 ? 1 : 2;
    if (p.points.size() < needed || p.kind < 2 || p.kind > 8 || p.kind == 5)
        return;
    const bool filled = p.fillFlag != 0;
    if (p.kind == 2) {
        const CPoint p1 = p.points[0], p2 = p.points[1];
        // The radius comes from the x distance alone; y only helps to place the centre. Points
        // with x 0 and 10 give radius 5. A circle looks the same at any angle, so only its centre
        // is turned.
        const int h = (p2.x - p1.x) / 2;
        CPoint c((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
        RotatePoint(c, angle);
        dc->Ellipse(x + c.x - h, y + c.y - h, x + c.x + h, y + c.y + h);
        return;
    }
    // Ellipse and Rectangle can only draw along the axes, so at other angles the shape is replaced
    // by its vertices. If orto holds, turning the two corners is enough.
    std::vector<CPoint> points = (p.kind == 3 || p.kind == 4) && !orto ? Expand(p) : p.points;
    for (CPoint& point : points) {
        // Turned first and moved afterwards, so the rotation is about the image's own origin and
        // not that of the device context.
        RotatePoint(point, angle);
        point.Offset(x, y);
    }
    switch (p.kind) {
    case 3:
        if (orto)
            dc->Ellipse(points[0].x, points[0].y, points[1].x, points[1].y);
        else
            DrawTurned(dc, points, filled);
        break;
    case 4:
        if (orto)
            dc->Rectangle(points[0].x, points[0].y, points[1].x, points[1].y);
        else
            DrawTurned(dc, points, filled);
        break;
    case 6:
        if (filled)
            dc->Polygon(points.data(), int(points.size()));
        else
            dc->Polyline(points.data(), int(points.size()));
        break;
    case 7: dc->SetPixel(points[0].x, points[0].y, p.penColour); break;
    case 8:
        dc->MoveTo(points[0]);
        dc->LineTo(points[1]);
        break;
    }
}

// Selects the primitive's pen and brush; what the call's first cached selections replaced is
// kept in saved*, what a null pen or brush replaced for this primitive alone in restore*.
struct Selection {
    CPen* savedPen = nullptr;
    CBrush* savedBrush = nullptr;
    plat::CGdiObject* restorePen = nullptr;
    plat::CGdiObject* restoreBrush = nullptr;
};

void SelectFor(CDC* dc, const Primitive& p, bool invert, Selection& s)
{
    const auto colour = [invert](COLORREF c) { return invert ? InvertColor(c) : c; };
    s.restorePen = s.restoreBrush = nullptr;
    // A filled shape with a white pen and pen flag 0 is drawn without an outline.
    if (p.fillFlag && p.penColour == 0xFFFFFF && p.penFlag == 0) {
        s.restorePen = dc->SelectStockObject(plat::NULL_PEN);
    } else {
        // An override replaces the image's colour before inversion, so it is inverted as well.
        CPen* previous = dc->SelectObject(VimAccess::Pen(colour(VimAccess::penOverride ? VimAccess::penOverride : p.penColour)));
        // Only the first replaced pen belongs to the caller; later ones are cached pens selected
        // by this same drawing.
        if (!s.savedPen)
            s.savedPen = previous;
    }
    if (p.fillFlag) {
        CBrush* previous = dc->SelectObject(VimAccess::Brush(colour(VimAccess::brushOverride ? VimAccess::brushOverride : p.fillColour)));
        if (!s.savedBrush)
            s.savedBrush = previous;
    } else {
        // Without a fill the null brush keeps the inside of ellipses and rectangles unpainted.
        s.restoreBrush = dc->SelectStockObject(plat::NULL_BRUSH);
    }
}

}  // namespace

int LMImage(CDC* dc, short id, int x, int y, int sx, int sy, double angle)
{
    // Missing image data is the only case that returns 0; an id that is not found draws nothing
    // and still returns 1.
    if (!VimAccess::imageData && !InitVim())
        return 0;
    const bool invert = VimAccess::invertColour;
    const VimReader in(*VimAccess::imageData);
    const int count = in.Has(VIM_HEADER, 2) ? in.I16(VIM_HEADER) : 0;
    size_t data = 0;
    int records = 0;
    for (int i = 0; i < count && in.Has(VIM_HEADER + 2 + 8 * i, 8); ++i) {
        const size_t entry = VIM_HEADER + 2 + 8 * i;
        // An entry holds a 32-bit data offset, a 16-bit record count and the 16-bit id; the first
        // entry with the id is taken.
        if (in.I16(entry + 6) == id) {
            data = in.U(entry, 4), records = in.I16(entry + 4);
            break;
        }
    }
    Selection selection;
    // Offset 0 stands for an id that was not found. The image's records start right after the
    // two-byte mark.
    if (data && in.Has(data, 2) && in.U(data, 2) == VIM_MAGIC) {
        const bool orto = IsOrto(angle);
        size_t at = data + 2;
        // Counts records, not primitives. The Has test ensures that ReadPrimitive takes at least
        // one record, so each pass moves forward.
        for (int consumed = 0; consumed < records && in.Has(at, VIM_RECORD);) {
            const Primitive p = ReadPrimitive(in, at, sx, sy);
            SelectFor(dc, p, invert, selection);
            DrawPrimitive(dc, p, x, y, angle, orto);
            // Undoes a stock pen or brush at once; otherwise the next SelectFor could save the
            // stock object as the caller's.
            dc->SelectObject(selection.restorePen);
            dc->SelectObject(selection.restoreBrush);
            consumed += p.records;
            at += VIM_RECORD * p.records;
        }
    }
    dc->SelectObject(selection.savedPen);
    dc->SelectObject(selection.savedBrush);
    // Inversion and mirroring are requests for a single image, so they are cleared even when the
    // id was not found.
    VimAccess::invertColour = false;
    CVim::InversX = CVim::InversY = 0;
    return 1;
}

int LMImage(CDC* dc, short id, const CPoint& pt, double angle, COLORREF colour)
{
    // The colour becomes the override for both pen and brush and remains set after the call, until
    // another call or SetNormalDrawMode changes it.
    if (!VimAccess::monochrome)
        VimAccess::penOverride = VimAccess::brushOverride = colour;
    return LMImage(dc, id, pt.x, pt.y, 1, 1, angle);
}

int LMImage(CDC* dc, short id, const CPoint& pt, double angle, COLORREF pen, COLORREF brush)
{
    // Pen and brush are overridden separately; a 0 for one of them keeps the image's own colours
    // there.
    if (!VimAccess::monochrome)
        VimAccess::penOverride = pen, VimAccess::brushOverride = brush;
    return LMImage(dc, id, pt.x, pt.y, 1, 1, angle);
}

}  // namespace tessaprim
