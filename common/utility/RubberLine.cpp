// The rubber-band line.
#include "RubberLine.h"

#include "Vim.h"

namespace tessaprim {

// Keeps a line of one or two segments and toggles it on a device context with a self-erasing
// raster operation. ElongateLine erases, moves the second end and redraws, so the line must
// already be drawn when it is called.
void CRubberLine::SetLine(CPoint p1, CPoint p2, CPoint move, int fromFirst)
{
    m_ptFirst = p1, m_ptSecond = p2, m_ptMove = move, m_bFromFirst = fromFirst;
}

void CRubberLine::SetLine(int x1, int y1, int x2, int y2)
{
    SetLine(CPoint(x1, y1), CPoint(x2, y2), CPoint(x1, y1), 1);
}

void CRubberLine::SetPenLine(int style, int width, COLORREF colour)
{
    m_nPenStyle = style, m_nPenWidth = width, m_crPen = colour;
}

void CRubberLine::DrawLine(CDC* dc)
{
    CPen* previous = dc->SelectObject(GetMyPen(m_crPen));
    if (m_bFromFirst) {
        dc->MoveTo(m_ptFirst);
    } else {
        // Here the first point is the middle corner: the path goes from the move point through it
        // to the second.
        dc->MoveTo(m_ptMove);
        dc->LineTo(m_ptFirst);
    }
    dc->LineTo(m_ptSecond);
    dc->SelectObject(previous);
}

void CRubberLine::InvertLine(CDC* dc)
{
    const int previous = dc->SetROP2(plat::R2_NOTXORPEN);
    DrawLine(dc);
    dc->SetROP2(previous);
}

void CRubberLine::ElongateLine(CPoint p, CDC* dc)
{
    if (p == m_ptSecond)
        return;
    // Erasing needs the old end point, so it comes before the assignment.
    InvertLine(dc);
    m_ptSecond = p;
    InvertLine(dc);
}

}  // namespace tessaprim
