// The rubber-band box.
#include "RubberBox.h"

#include <cstdlib>

namespace tessaprim {

// Keeps a rectangle and toggles its outline on a device context, where a second identical drawing
// erases the first. BeginElongateBox anchors the box, ElongateBox moves the free corner and
// EndElongateBox finishes. The shown flag records whether the outline is on the picture and must
// agree with it, or the next toggle draws where it should erase.
void CRubberBox::SetBox(int left, int top, int right, int bottom, int show)
{
    m_nLeft = left, m_nTop = top, m_nRight = right, m_nBottom = bottom;
    m_bShow = m_bExpansion = show;
}

int CRubberBox::Width() const { return std::abs(m_nLeft - m_nRight); }

int CRubberBox::Height() const { return std::abs(m_nTop - m_nBottom); }

void CRubberBox::SetPenBox(int style, int width, COLORREF colour)
{
    m_nPenStyle = style, m_nPenWidth = width, m_crPen = colour;
}

void CRubberBox::DrawBox(CDC* dc)
{
    CPen pen;
    if (!pen.CreatePen(m_nPenStyle, m_nPenWidth, dc->GetNearestColor(m_crPen)))
        return;
    CPen* previous = dc->SelectObject(&pen);
    // The hollow brush leaves the inside of the rectangle untouched.
    dc->SelectStockObject(plat::NULL_BRUSH);
    dc->Rectangle(m_nLeft, m_nTop, m_nRight, m_nBottom);
    // The local pen must be out of the context before it is destroyed on return.
    dc->SelectObject(previous);
}

void CRubberBox::InvertBox(CDC* dc)
{
    const int previous = dc->SetROP2(plat::R2_NOTXORPEN);
    DrawBox(dc);
    dc->SetROP2(previous);
}

void CRubberBox::HideBox(CDC* dc)
{
    if (m_bShow)
        InvertBox(dc);
}

void CRubberBox::ShowBox(CDC* dc, int checkSize)
{
    // The shown flag stays 0 here, so a later ElongateBox tries again once the box has grown.
    if (!BigEnough() && checkSize)
        return;
    m_bShow = 1;
    InvertBox(dc);
}

void CRubberBox::BeginElongateBox(CDC* dc, CPoint p, int show)
{
    HideBox(dc);
    SetBox(p, p, show);
    if (show)
        InvertBox(dc);
    // SetBox copied show into this flag; stretching has to work for a box that starts hidden too.
    m_bExpansion = 1;
}

void CRubberBox::ElongateBox(CPoint p, CDC* dc, int checkSize)
{
    if (!m_bExpansion || p == GetBottomRightPoint())
        return;
    // The old outline must be erased before the corner changes, as erasing redraws the same
    // coordinates.
    if (m_bShow)
        InvertBox(dc);
    m_nRight = p.x, m_nBottom = p.y;
    if (m_bShow)
        InvertBox(dc);
    else
        ShowBox(dc, checkSize);
}

void CRubberBox::CleanBox(CDC* dc, int keepIfBig)
{
    if (keepIfBig && BigEnough())
        return;
    if (m_bShow)
        InvertBox(dc);
    m_bShow = m_bExpansion = 0;
}

int CRubberBox::EndElongateBox(CDC* dc, int keepIfBig)
{
    if (!m_bExpansion)
        return 0;
    CleanBox(dc, keepIfBig);
    // CleanBox returns early for a kept box and leaves both flags set, so stretching is ended here
    // while the box still counts as shown.
    m_bExpansion = 0;
    return IsEmptyBox() == 0;
}

}  // namespace tessaprim
