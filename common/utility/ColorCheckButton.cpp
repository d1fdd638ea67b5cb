// The coloured check box. The system painted a plain check box and flood-filled its square in
// the colour up to a black frame; here the square is painted in the colour directly, with the
// check mark in black, which looks the same.
#include "ColorCheckButton.h"

#include "platform/window.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessaprim {

CColorCheckButton::CColorCheckButton(const QString& text, int id, QWidget* parent)
    : QCheckBox(text, parent), m_nID(id)
{
    setChecked(m_nCheck);
    connect(this, &QCheckBox::clicked, this, &CColorCheckButton::OnClicked);
}

void CColorCheckButton::SetColor(COLORREF colour)
{
    m_crColor = colour;
    m_brush.DeleteObject();
    m_pen.DeleteObject();
    m_brush.CreateSolidBrush(colour);
    m_pen.CreatePen(plat::PS_SOLID, 1, colour);
}

void CColorCheckButton::OnClicked()
{
    m_nCheck = m_nCheck == 0 ? 1 : 0;
    setChecked(m_nCheck);
    update();
    if (auto* parent = dynamic_cast<plat::Window*>(parentWidget()))
        parent->PostMessage(plat::UINT(m_nID), 0, 0);
}

plat::CRect CColorCheckButton::SquareRect() const
{
    const int bottom = height() - 1;
    return plat::CRect(2, 2, bottom, bottom);
}

void CColorCheckButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect.setLeft(SquareRect().right + 4);
    painter.drawControl(QStyle::CE_CheckBoxLabel, option);
    plat::CDC dc(&painter);
    DrawItem(&dc);
}

void CColorCheckButton::DrawItem(plat::CDC* dc)
{
    if (!m_brush.GetSafeHandle() || !m_pen.GetSafeHandle())
        SetColor(m_crColor);
    const plat::CRect r = SquareRect();
    if (r.IsRectEmpty())
        return;
    dc->SelectObject(&m_pen);
    dc->SelectObject(&m_brush);
    dc->Rectangle(&r);
    if (m_nCheck) {
        // The mark of the system's check box, scaled to the square.
        const double w = r.Width(), h = r.Height();
        QPainter* painter = dc->Painter();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(isEnabled() ? Qt::black : Qt::gray, std::max(1.5, w / 7.0)));
        painter->drawPolyline(QPolygonF({{r.left + w * 0.22, r.top + h * 0.50},
                                         {r.left + w * 0.42, r.top + h * 0.72},
                                         {r.left + w * 0.78, r.top + h * 0.28}}));
        painter->restore();
    }
}

}  // namespace tessaprim
