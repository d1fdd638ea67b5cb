// A temporary rectangle stretched by the mouse over a window's picture from an anchor corner
// to a moving one: drawn with the not-xor raster operation, so drawing it again erases it.
#pragma once

#include "Colour.h"
#include "Geometry.h"

namespace tessaprim {

class CRubberBox {
public:
    CRubberBox() = default;
    CRubberBox(int left, int top, int right, int bottom) : m_nLeft(left), m_nTop(top), m_nRight(right), m_nBottom(bottom) {}
    CRubberBox(const CRubberBox&) = default;
    CRubberBox& operator=(const CRubberBox&) = default;
    virtual ~CRubberBox() = default;

    // The shown and the expansion flags both take show.
    void SetBox(int left, int top, int right, int bottom, int show);
    void SetBox(CPoint anchor, CPoint moving, int show) { SetBox(anchor.x, anchor.y, moving.x, moving.y, show); }
    void SetBox(CRect rc, int show) { SetBox(rc.left, rc.top, rc.right, rc.bottom, show); }
    // As stored, not normalised.
    CRect GetRect() const { return {m_nLeft, m_nTop, m_nRight, m_nBottom}; }
    int Left() const { return m_nLeft; }
    int Top() const { return m_nTop; }
    int Right() const { return m_nRight; }
    int Bottom() const { return m_nBottom; }
    CPoint GetUpperLeftPoint() const { return {m_nLeft, m_nTop}; }
    CPoint GetBottomRightPoint() const { return {m_nRight, m_nBottom}; }
    CSize SizeBox() const { return {Width(), Height()}; }
    int Width() const;
    int Height() const;

    void SetShow(int show) { m_bShow = show; }
    int IsShow() const { return m_bShow; }
    int IsExpansion() const { return m_bExpansion; }
    // Below 1: the default 10.
    void SetMinSize(int n) { m_nMinSize = n >= 1 ? n : 10; }
    void SetPenBox(int style, int width, COLORREF colour);
    // 0 when both sides reach the minimum size.
    int IsEmptyBox() const { return BigEnough() ? 0 : 1; }

    void DrawBox(CDC* dc);
    void InvertBox(CDC* dc);
    void HideBox(CDC* dc);
    void ShowBox(CDC* dc, int checkSize);
    void BeginElongateBox(CDC* dc, CPoint p, int show);
    void ElongateBox(CPoint p, CDC* dc, int checkSize);
    // keepIfBig: a box big enough stays drawn.
    void CleanBox(CDC* dc, int keepIfBig);
    // 1 when the finished box counts (is not empty).
    int EndElongateBox(CDC* dc, int keepIfBig);

private:
    bool BigEnough() const { return Width() >= m_nMinSize && Height() >= m_nMinSize; }

    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    int m_bExpansion = 0;
    int m_bShow = 0;
    int m_nMinSize = 10;
    COLORREF m_crPen = 0;
    int m_nPenStyle = plat::PS_SOLID;
    int m_nPenWidth = 0;
};

}  // namespace tessaprim
