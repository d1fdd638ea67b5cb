#include "StatusPane.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kMargin = 2;

// The status a text shows: the text without its trailing activity dots.
QString StatusOf(const QString& text)
{
    int end = int(text.size());
    while (end > 0 && text[end - 1] == QLatin1Char('.'))
        --end;
    return text.left(end);
}

}  // namespace

CStatusPane::CStatusPane(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);  // it fills itself: nothing behind it is painted again
}

// Painted at once: a later paint would wake the event loop once more on every tick.
void CStatusPane::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    const QString status = StatusOf(text);
    const int dots = int(text.size() - status.size());
    const int before = std::exchange(m_dots, dots);
    if (status == m_status) {
        repaint(DotsSpan(std::min(before, dots), std::max(before, dots)));
        return;
    }
    m_status = status;
    m_dotsFrom = kMargin + Laid(status).size().width();
    repaint();
}

QRect CStatusPane::DotsSpan(int from, int to) const
{
    const qreal dot = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('.'));
    const int left = int(std::floor(m_dotsFrom + from * dot));
    const int right = int(std::ceil(m_dotsFrom + to * dot)) + 1;
    return QRect(left, 0, right - left, height());
}

QSize CStatusPane::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().height() + 2 * kMargin};
}

QSize CStatusPane::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void CStatusPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    // Cut off at the pane's edge: the status text ends in its activity dots.
    painter.setClipRect(rect().adjusted(kMargin, 0, -kMargin, 0));
    const QStaticText& status = Laid(m_status);
    const qreal top = (height() - status.size().height()) / 2;
    if (event->rect().left() < m_dotsFrom)
        painter.drawStaticText(QPointF(kMargin, top), status);
    if (m_dots > 0)
        painter.drawStaticText(QPointF(m_dotsFrom, top), Laid(QString(m_dots, QLatin1Char('.'))));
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
