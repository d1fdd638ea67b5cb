// CScreenUR: value, range and overload logic and the painting of the scale.
#include "ScreenUR.h"

#include "InLanguage.h"
#include "platform/resources.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace instr {

namespace {

// The word doubles as a marker: SetText stores it and CurrentTextColor recognises an overload by
// comparing the text with it.
QString OverloadWord()
{
    return plat::ResourceLanguage() == plat::Language::english ? QStringLiteral("Overload")
                                                               : QStringLiteral("Перегрузка");
}
constexpr int kLabelGap = 3;  // pixels between the digits and the scale label under them

}  // namespace

CScreenUR::CScreenUR(QWidget* parent)
    : plat::CStaticText(parent, 0, ALIGNHORZ_CENTER, ALIGNVERT_CENTER)
{
}

void CScreenUR::SetText(const QString& text, bool redraw)
{
    // The test uses the value and range already stored, so both must be set before the text. With
    // range 100, scale 0.001 and a factor of 1.1 the limit is 110: a value of 0.12 gives 120 and
    // shows the overload word. A disabled indicator shows the given text regardless.
    if (isEnabled() && (m_nOverload != 0 || m_dValue / m_dScale > m_dRange))
        m_strText = OverloadWord();
    else
        m_strText = UnitsInLanguage(text);
    PrepareRedraw(redraw);
}

void CScreenUR::SetValue(double value, bool redraw)
{
    m_dValue = value;
    PrepareRedraw(redraw);
}

void CScreenUR::SetLabel(const QString& label, bool redraw)
{
    m_strLabel = UnitsInLanguage(label);
    PrepareRedraw(redraw);
}

void CScreenUR::SetRange(double range, double scale, bool redraw)
{
    // The stored range already contains the overload factor, so a changed factor counts for the
    // limit only after the next SetRange.
    m_dRange = range * m_dOverloadFactor;
    // A zero scale becomes 1 because every use divides by it.
    m_dScale = scale == 0 ? 1.0 : scale;
    PrepareRedraw(redraw);
}

void CScreenUR::SetDigitFont(int characters, bool redraw)
{
    SetFontName(QStringLiteral("Times New Roman Cyr"), false);
    SetFontHeight(static_cast<int>(height() / 1.8), false);
    // Three characters of spare width are kept: a width of 200 and 7 characters give 20 pixels
    // each. Only this last call passes redraw on, so the three font changes cause at most one
    // redraw.
    SetFontWidth(characters == 0 ? 0 : width() / (characters + 3), redraw);
}

void CScreenUR::SetScaleColor(plat::COLORREF colour, bool redraw)
{
    m_clrScale = colour;
    PrepareRedraw(redraw);
}

void CScreenUR::SetOverload(int state, bool redraw)
{
    // Only the flag changes here; the overload word appears or goes with the next SetText.
    if (state == m_nOverload)
        return;
    m_nOverload = state;
    PrepareRedraw(redraw);
}

CScreenUR::Pointer CScreenUR::PointerOf(const plat::CRect& client) const
{
    const int W = client.Width();
    const int m = W / 20;
    const int r = W / 3;
    const int L = client.right - r - (client.left + m);
    int x = client.left + m;
    // Multiplying by the factor cancels the one inside m_dRange, so the scale ends at the nominal
    // range. For a client from 0 to 300, L is 185 and half the range puts x at 15 + 92 = 107. A
    // range near zero skips the division and leaves the pointer at the left end.
    if (std::fabs(m_dRange) - 0.001 > 0)
        x = client.left + m + static_cast<int>(L * (m_dValue / m_dScale / m_dRange * m_dOverloadFactor));
    if (x < client.left + m)
        x = client.left + m;
    if (x == client.left + m)
        x = client.left + m + 1;
    bool over = m_dValue / m_dScale > m_dRange;
    // The pointer reports overload as soon as it passes the nominal range, earlier than the text:
    // at 105 of 100 with a factor of 1.1 the triangle shows while the digits remain.
    if (x > client.right - r) {
        x = client.right - r;
        over = true;
    }
    return {x, over};
}

plat::COLORREF CScreenUR::CurrentTextColor() const
{
    if (isEnabled() && m_strText == OverloadWord())
        return kOverloadText;
    return plat::CStaticText::CurrentTextColor();
}

void CScreenUR::paintEvent(QPaintEvent*)
{
    const std::lock_guard lock(m_lock);
    QImage offscreen(size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends this painter before the finished image is drawn on the widget in
        // one step.
        QPainter p(&offscreen);
        Paint(p);
    }
    QPainter(this).drawImage(0, 0, offscreen);
}

int CScreenUR::DigitsBaseline(int imageTop) const
{
    const QFontMetrics digits(DrawingFont());
    // Centres the font's ascent and descent in the text image: top 10, height 40, ascent 24 and
    // descent 6 put the baseline at 10 + 20 + 9 = 39.
    return imageTop + m_textImage.height() / 2 + (digits.ascent() - digits.descent()) / 2;
}

void CScreenUR::Paint(QPainter& p)
{
    const plat::CRect client(rect());
    const int W = client.Width();
    const int H = client.Height();
    // A new QImage has undefined pixels, so the background must be filled before anything else is
    // drawn.
    p.fillRect(rect(), plat::ToQColor(m_clrBk));
    const QColor c = plat::ToQColor(isEnabled() ? m_clrScale : m_clrDisabled);

    const int m = W / 20;
    const int r = W / 3;
    const int L = client.right - r - (client.left + m);
    // The step stays fractional so that rounding doesn't add up: with L = 185 it is 18.5, and the
    // eleventh tick still lands at 185.
    const double s = L / 10.0;
    const int y0 = client.bottom - (H * 15) / 55;

    p.setPen(QPen(c, 1));
    for (int i = 0; i <= 10; ++i) {
        const int x = client.left + m + static_cast<int>(i * s);
        p.drawLine(x, y0 - 3, x, y0 + 3);
    }
    for (int j = 0; j <= 9; ++j) {
        const int x = client.left + m + static_cast<int>(s / 2 + j * s);
        p.drawLine(x, y0 - 1, x, y0 + 1);
    }
    p.drawLine(client.left + m + 1, y0, client.right - r, y0);

    const Pointer pointer = PointerOf(client);
    if (!pointer.overScale) {
        p.setPen(QPen(c, 2));
        p.drawLine(pointer.x, y0 + 5, pointer.x, y0 + 8);
    } else {
        const QColor red = plat::ToQColor(isEnabled() ? kOverloadText : m_clrDisabled);
        p.setPen(red);
        p.setBrush(red);
        const QPolygon triangle({QPoint(pointer.x, y0 + 5), QPoint(pointer.x, y0 + 8),
                                 QPoint(pointer.x + 3, (2 * y0 + 13) / 2)});
        p.drawPolygon(triangle, Qt::OddEvenFill);
        p.setBrush(Qt::NoBrush);
    }

    QFont label;
    label.setFamilies({QStringLiteral("Arial Cyr"), QStringLiteral("DejaVu Sans")});
    label.setPointSize(8);
    p.setFont(label);
    p.setPen(c);
    p.drawText(client.right - r + 4, y0 + 3, m_strLabel);

    const QPoint pos = TextPosition();
    const int w = m_textImage.width();
    const int h = m_textImage.height();
    const int x = static_cast<int>(pos.x() - w / 2.0 + 0.5);
    int y = static_cast<int>(pos.y() - h / 2.0 + 0.5);
    // Lifts the digits only when they would come too close to the label. With y0 = 40 and a label
    // ascent of 11 the lowest allowed baseline is 40 + 3 - 11 - 3 = 29, so a baseline of 33 moves
    // up by 4 and one of 25 stays.
    if (!m_strLabel.isEmpty())
        y -= std::max(0, DigitsBaseline(y) - (y0 + 3 - QFontMetrics(label).ascent() - kLabelGap));
    p.drawImage(x, y, m_textImage);
    const bool crosses = client.right <= pos.x() + w / 2 || client.left > pos.x() - w / 2
                         || client.bottom <= pos.y() + h / 2 || client.top > pos.y() - h / 2;
    // A text reaching the client's edge is drawn a second time, displaced by the scroll offset;
    // with a zero offset the copy would cover the first.
    if (crosses && m_scrollOffset != QPoint(0, 0))
        p.drawImage(x + m_scrollOffset.x(), y + m_scrollOffset.y(), m_textImage);
}

}  // namespace instr
