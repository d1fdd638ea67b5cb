// The vector image renderer: small pictures made of circles, ellipses, rectangles, polygons,
// lines and pixels, read from the program's "VIMAGE" resource "vectimage" and drawn into a
// device context scaled, mirrored, rotated, moved and optionally recoloured; and the library's
// cache of solid pens and brushes for a fixed palette of 54 colours.
#pragma once

#include "Colour.h"
#include "Geometry.h"

namespace tessaprim {

inline constexpr int VIM_PALETTE_SIZE = 54;

// One palette entry: the colour images and callers use, and the colour actually shown.
struct VimColour {
    COLORREF image;
    COLORREF display;
};
extern const VimColour VIM_PALETTE[VIM_PALETTE_SIZE];

class CVim {
public:
    // Makes itself the current renderer.
    CVim();
    virtual ~CVim();
    CVim(const CVim&) = delete;
    CVim& operator=(const CVim&) = delete;

    void InitPens();

    // Mirror flags for the next LMImage call.
    static int InversX;
    static int InversY;

    // The objects made so far, in order of creation.
    struct IndexSlot {
        COLORREF image;
        COLORREF display;
        int index;
    };
    int PenCount() const { return m_nPens; }
    int BrushCount() const { return m_nBrushes; }
    const IndexSlot& PenSlot(int i) const { return m_penIndex[i]; }

private:
    friend struct VimAccess;

    // The cached objects; reached through GetMyPen, GetMyBrush and GetHollowPen.
    CPen* GetPen(int index);
    CBrush* GetBrush(int index);
    CPen* GetPen(COLORREF colour) { return GetPen(IndexOfPen(colour)); }
    CBrush* GetBrush(COLORREF colour) { return GetBrush(IndexOfBrush(colour)); }
    CPen* HollowPen(CDC* dc);

    // Palette index lookups: in the tables of objects made so far (-1 when none), by image
    // colour (-1 when none), by display colour (0 when none).
    int GetQuickIndexColorPen(COLORREF colour) const { return QuickIndex(m_penIndex, m_nPens, colour); }
    int GetQuickIndexColorBrush(COLORREF colour) const
    {
        return QuickIndex(m_brushIndex, m_nBrushes, colour);
    }
    static int GetIndexColor(COLORREF colour);
    static int GetIndexVipColor(COLORREF colour);

    static int QuickIndex(const IndexSlot* table, int count, COLORREF colour);
    int IndexOfPen(COLORREF colour) const;
    int IndexOfBrush(COLORREF colour) const;
    void RecordPen(int index);
    void RecordBrush(int index);

    CPen m_hollowPen;
    CPen m_pens[VIM_PALETTE_SIZE];
    CBrush m_brushes[VIM_PALETTE_SIZE];
    IndexSlot m_penIndex[VIM_PALETTE_SIZE] = {};
    int m_nPens = 0;
    IndexSlot m_brushIndex[VIM_PALETTE_SIZE] = {};
    int m_nBrushes = 0;
};

// Loads the image data; 1 on success, 0 when the resource is missing (the data loaded before
// stays in use).
int InitVim();

// The current renderer's cached objects (null without a renderer).
CPen* GetMyPen(int index);
CPen* GetMyPen(COLORREF colour);
CBrush* GetMyBrush(int index);
CBrush* GetMyBrush(COLORREF colour);
// The lightest grey the device shows exactly, and a pen in it made on the first call.
COLORREF GetHollowColor(CDC* dc);
CPen* GetHollowPen(CDC* dc);

void SetMonochromeMode(COLORREF colour);
void SetNormalDrawMode();
void SetSubnetColor(int n);
COLORREF GetSubnetColor(int n);
// One-shot flags of the next LMImage call.
void SetModeInversX(int on);
void SetModeInversY(int on);
void SetInvertColorMode(int on);
// Accepted; has no effect.
void SetSubstColor(COLORREF from, COLORREF to);

// Draws image id with its origin at (x, y), scaled by (sx, sy) and rotated by angle radians.
// 0 when no image data is loaded, else 1.
int LMImage(CDC* dc, short id, int x, int y, int sx, int sy, double angle);
// In one colour, or with pen and brush colours (outside monochrome mode these stay in force).
int LMImage(CDC* dc, short id, const CPoint& pt, double angle, COLORREF colour);
int LMImage(CDC* dc, short id, const CPoint& pt, double angle, COLORREF pen, COLORREF brush);

}  // namespace tessaprim
