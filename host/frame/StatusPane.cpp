#include "StatusPane.h"

#include <QPainter>

namespace {

constexpr int kMargin = 2;

}  // namespace

CStatusPane::CStatusPane(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void CStatusPane::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

QSize CStatusPane::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().height() + 2 * kMargin};
}

QSize CStatusPane::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void CStatusPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Cut off at the pane's edge: the status text ends in its activity dots.
    painter.setClipRect(rect().adjusted(kMargin, 0, -kMargin, 0));
    const QStaticText& text = Laid(m_text);
    painter.drawStaticText(kMargin, (height() - int(text.size().height())) / 2, text);
}

// The text cycles through its dot counts; laying each out once spares the shaping of every paint.
const QStaticText& CStatusPane::Laid(const QString& text)
{
    constexpr int kKeptTexts = 128;
    auto it = m_laid.find(text);
    if (it != m_laid.end())
        return *it;
    if (m_laid.size() >= kKeptTexts)
        m_laid.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), font());
    return *m_laid.insert(text, laid);
}
