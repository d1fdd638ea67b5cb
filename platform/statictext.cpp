// The static text control: rendering into an image and painting it.
#include "platform/statictext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace plat {

CStaticText::CStaticText(QWidget* parent, int depth, int horzAlign, int vertAlign)
    : QWidget(parent), m_nDepth(depth), m_nHorzAlign(horzAlign), m_nVertAlign(vertAlign)
{
    m_font.setStyleHint(QFont::SansSerif);
}

void CStaticText::SetText(const QString& text, bool redraw)
{
    m_strText = text;
    PrepareRedraw(redraw);
}

void CStaticText::PrepareRedraw(bool redraw)
{
    {
        const std::lock_guard lock(m_lock);
        DrawTextImage();
    }
    if (redraw)
        repaint();
    else
        update();
}

// The face is copied: Qt's font caches keep the name beyond the control, and a plug-in's literal
// text leaves the process with the plug-in.
void CStaticText::SetFontName(const QString& face, bool redraw)
{
    m_font.setFamilies({QString(face.constData(), face.size()), QStringLiteral("DejaVu Sans"),
                        QStringLiteral("Liberation Sans")});
    PrepareRedraw(redraw);
}

void CStaticText::SetFontHeight(int pixels, bool redraw)
{
    if (pixels > 0)
        m_font.setPixelSize(pixels);
    PrepareRedraw(redraw);
}

void CStaticText::SetFontWidth(int pixels, bool redraw)
{
    m_nFontWidth = std::max(0, pixels);
    PrepareRedraw(redraw);
}

void CStaticText::SetFontBold(bool bold, bool redraw)
{
    m_font.setBold(bold);
    PrepareRedraw(redraw);
}

// Every face here covers Cyrillic: the character set changes nothing but asks for the redraw.
void CStaticText::SetCharSet(int, bool redraw) { PrepareRedraw(redraw); }

void CStaticText::SetTextColor(COLORREF colour, bool redraw)
{
    m_clrText = colour;
    PrepareRedraw(redraw);
}

void CStaticText::SetBkColor(COLORREF colour, bool redraw)
{
    m_clrBk = colour;
    PrepareRedraw(redraw);
}

void CStaticText::SetHorzAlignment(int code, bool redraw)
{
    m_nHorzAlign = code;
    PrepareRedraw(redraw);
}

void CStaticText::SetVertAlignment(int code, bool redraw)
{
    m_nVertAlign = code;
    PrepareRedraw(redraw);
}

QFont CStaticText::DrawingFont() const
{
    QFont font = m_font;
    if (m_nFontWidth > 0) {
        // A width as the average character width: stretch the face to it.
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(100 * m_nFontWidth / natural, 1, 4000));
    }
    return font;
}

QPoint CStaticText::TextPosition() const
{
    const int w = m_textImage.width();
    const int h = m_textImage.height();
    int x = width() / 2;
    int y = height() / 2;
    if (m_nHorzAlign == ALIGNHORZ_LEFT)
        x = w / 2;
    else if (m_nHorzAlign == ALIGNHORZ_RIGHT)
        x = width() - w / 2;
    if (m_nVertAlign == ALIGNVERT_TOP)
        y = h / 2;
    else if (m_nVertAlign == ALIGNVERT_BOTTOM)
        y = height() - h / 2;
    return {x, y};
}

void CStaticText::DrawTextImage()
{
    const QFont font = DrawingFont();
    const QFontMetrics metrics(font);
    const int w = std::max(1, metrics.horizontalAdvance(m_strText) + 2 + m_nDepth);
    const int h = std::max(1, metrics.height() + m_nDepth);
    m_textImage = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    m_textImage.fill(Qt::transparent);  // painted over the background
    QPainter p(&m_textImage);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    // The baseline half the difference of ascent and descent below the centre.
    const int baseline = h / 2 + (metrics.ascent() - metrics.descent()) / 2;
    for (int d = m_nDepth; d > 0; --d) {
        p.setPen(ToQColor(m_clrDisabled));
        p.drawText(1 + d, baseline + d, m_strText);
    }
    p.setPen(ToQColor(CurrentTextColor()));
    p.drawText(1, baseline, m_strText);
}

COLORREF CStaticText::CurrentTextColor() const
{
    return isEnabled() ? m_clrText : m_clrDisabled;
}

void CStaticText::paintEvent(QPaintEvent*)
{
    const std::lock_guard lock(m_lock);
    QPainter p(this);
    p.fillRect(rect(), ToQColor(m_clrBk));
    const QPoint c = TextPosition();
    p.drawImage(c.x() - m_textImage.width() / 2, c.y() - m_textImage.height() / 2, m_textImage);
}

void CStaticText::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange)
        PrepareRedraw(false);
    QWidget::changeEvent(e);
}

}  // namespace plat
