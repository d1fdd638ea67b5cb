#include "StatusPane.h"

#include <QBackingStore>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr int kMargin = 2;
// The dots count up to this many (the frame's counter modulo 45).
constexpr int kMostDots = 44;

}  // namespace

CStatusPane::CStatusPane(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);  // it fills itself: nothing behind it is painted again
}

// Painted at once: a later paint would wake the event loop once more on every tick.
void CStatusPane::SetStatus(const QString& status, int dots)
{
    if (status == m_status) {
        const int before = std::exchange(m_dots, dots);
        if (dots == before)
            return;
        const QRect span = DotsSpan(std::min(before, dots), std::max(before, dots));
        if (!CopyDots(span))
            repaint(span);
        return;
    }
    m_status = status;
    m_dots = dots;
    m_dotsFrom = kMargin + Laid(status).size().width();
    ForgetBands();
    repaint();
}

QRect CStatusPane::DotsSpan(int from, int to) const
{
    const qreal dot = DotWidth();
    const int left = int(std::floor(m_dotsFrom + from * dot));
    const int right = int(std::ceil(m_dotsFrom + to * dot)) + 1;
    return QRect(left, 0, right - left, height());
}

qreal CStatusPane::DotWidth() const
{
    if (m_dotWidth < 0)
        m_dotWidth = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('.'));
    return m_dotWidth;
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
    Paint(*this, QPoint(), event->rect(), m_dots);
}

void CStatusPane::Paint(QPaintDevice& device, const QPoint& origin, const QRect& region, int dots)
{
    QPainter painter(&device);
    painter.translate(-origin);
    painter.fillRect(region, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    // Cut off at the pane's edge: the status text ends in its activity dots.
    painter.setClipRect(rect().adjusted(kMargin, 0, -kMargin, 0) & region);
    const QStaticText& status = Laid(m_status);
    const qreal top = (height() - status.size().height()) / 2;
    if (region.left() < m_dotsFrom)
        painter.drawStaticText(QPointF(kMargin, top), status);
    if (dots > 0)
        painter.drawStaticText(QPointF(m_dotsFrom, top), Laid(QString(dots, QLatin1Char('.'))));
}

bool CStatusPane::CopyDots(const QRect& span)
{
    QWidget* top = window();
    QWindow* surface = top->windowHandle();
    QBackingStore* store = top->backingStore();
    const QRect band = DotsSpan(0, kMostDots) & rect();
    const QRect part = span & rect();
    const bool native = windowHandle() && windowHandle() != surface;
    if (!isVisible() || !updatesEnabled() || native || !surface || !surface->isExposed() || !store ||
        m_dots > kMostDots || !band.contains(part) || BandCovered(band))
        return false;
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    const QRect target = part.translated(mapTo(top, QPoint()));
    if (!image || image->devicePixelRatio() != 1.0 || image->depth() < 8 || image->depth() % 8 != 0 ||
        !image->rect().contains(target))
        return false;
    if (m_bands.empty())
        m_bands.resize(kMostDots + 1);
    QImage& drawn = m_bands[size_t(m_dots)];
    if (drawn.isNull() || drawn.format() != image->format()) {
        drawn = QImage(band.size(), image->format());
        Paint(drawn, band.topLeft(), band, m_dots);
    }
    const int pixel = image->depth() / 8;
    const QRegion region(target);
    store->beginPaint(region);
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(image->scanLine(target.top() + row) + target.left() * pixel,
                    drawn.constScanLine(part.top() - band.top() + row) + (part.left() - band.left()) * pixel,
                    size_t(part.width() * pixel));
    store->endPaint();
    store->flush(region, surface);
    return true;
}

bool CStatusPane::BandCovered(const QRect& band)
{
    if (m_cover == Cover::unknown)
        m_cover = Covered(band) ? Cover::covered : Cover::clear;
    return m_cover == Cover::covered;
}

// Cut off by a parent, or under another widget of a parent. Every widget looked at tells the
// pane of its changes from then on.
bool CStatusPane::Covered(const QRect& part)
{
    QRect placed = part;
    for (QWidget* widget = this; !widget->isWindow(); widget = widget->parentWidget()) {
        QWidget* parent = widget->parentWidget();
        placed.translate(widget->pos());
        if (!parent)
            return true;
        parent->installEventFilter(this);
        if (!parent->rect().contains(placed))
            return true;
        for (QObject* child : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (!sibling || sibling == widget || sibling->isWindow())
                continue;
            sibling->installEventFilter(this);
            if (sibling->isVisible() && sibling->geometry().intersects(placed))
                return true;
        }
    }
    return false;
}

bool CStatusPane::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
        m_cover = Cover::unknown;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool CStatusPane::event(QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        m_cover = Cover::unknown;
    return QWidget::event(event);
}

void CStatusPane::ForgetBands()
{
    m_bands.clear();
    m_cover = Cover::unknown;
}

void CStatusPane::resizeEvent(QResizeEvent* event)
{
    ForgetBands();  // the pane's edge cuts the dots off
    QWidget::resizeEvent(event);
}

void CStatusPane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        m_dotWidth = -1.0;
        m_laid.clear();
        ForgetBands();
    }
    QWidget::changeEvent(event);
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
