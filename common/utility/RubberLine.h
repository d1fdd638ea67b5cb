// A temporary line that follows the mouse over a window's picture: drawn with the not-xor
// raster operation, so drawing it again restores what was beneath.
#pragma once

#include "Colour.h"
#include "Geometry.h"

namespace tessaprim {

class CRubberLine {
public:
    CRubberLine() = default;
    CRubberLine(int x1, int y1, int x2, int y2) : m_ptFirst(x1, y1), m_ptSecond(x2, y2), m_ptMove(x1, y1) {}
    CRubberLine(CPoint p1, CPoint p2) : m_ptFirst(p1), m_ptSecond(p2), m_ptMove(p1) {}
    CRubberLine(const CRubberLine&) = default;
    CRubberLine& operator=(const CRubberLine&) = default;
    virtual ~CRubberLine() = default;

    // fromFirst 0: the line runs from move through p1 to p2.
    void SetLine(CPoint p1, CPoint p2, CPoint move, int fromFirst);
    void SetLine(int x1, int y1, int x2, int y2);
    CPoint GetFirstPoint() const { return m_ptFirst; }
    CPoint GetSecondPoint() const { return m_ptSecond; }
    void SetSecondPoint(CPoint p) { m_ptSecond = p; }
    // The style and width are kept; the line is drawn with the renderer's pen for the colour.
    void SetPenLine(int style, int width, COLORREF colour);

    virtual void DrawLine(CDC* dc);
    void InvertLine(CDC* dc);
    // Erases the line, moves its second end to p and draws it again.
    virtual void ElongateLine(CPoint p, CDC* dc);
    void CleanLine(CDC* dc) { InvertLine(dc); }

private:
    int m_bFromFirst = 1;
    CPoint m_ptFirst;
    CPoint m_ptSecond;
    CPoint m_ptMove;
    COLORREF m_crPen = 0;
    int m_nPenStyle = plat::PS_SOLID;
    int m_nPenWidth = 0;
};

}  // namespace tessaprim
