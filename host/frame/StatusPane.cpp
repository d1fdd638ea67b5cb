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
        const int from = std::min(before, dots);
        const int to = std::max(before, dots);
        if (!CopyDots(from, to))
            repaint(DotsSpan(from, to));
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
    if (m_dotRows.isEmpty())
        return QRect(left, 0, right - left, height());
    return QRect(left, m_dotRows.top(), right - left, m_dotRows.height());
}

QRect CStatusPane::Band() const
{
    const QRect dots = DotsSpan(0, kMostDots);
    return QRect(dots.left(), 0, dots.width(), height()) & rect();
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

bool CStatusPane::CopyDots(int from, int to)
{
    QWidget* top = window();
    QWindow* surface = top->windowHandle();
    QBackingStore* store = top->backingStore();
    const QRect band = Band();
    const bool native = windowHandle() && windowHandle() != surface;
    if (!isVisible() || !updatesEnabled() || native || !surface || !surface->isExposed() || !store ||
        m_dots > kMostDots || BandCovered(band))
        return false;
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    if (!image || image->devicePixelRatio() != 1.0 || image->depth() < 8 || image->depth() % 8 != 0)
        return false;
    if (m_dotRows.isNull())
        FindDotRows(band, image->format());
    const QRect part = DotsSpan(from, to) & rect();
    const QRect target = part.translated(m_inWindow);
    if (!band.contains(part) || !image->rect().contains(target))
        return false;
    const QImage& drawn = DrawnBand(m_dots, band, image->format());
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

const QImage& CStatusPane::DrawnBand(int dots, const QRect& band, QImage::Format format)
{
    if (m_bands.empty())
        m_bands.resize(kMostDots + 1);
    QImage& drawn = m_bands[size_t(dots)];
    if (drawn.isNull() || drawn.format() != format) {
        drawn = QImage(band.size(), format);
        Paint(drawn, band.topLeft(), band, dots);
    }
    return drawn;
}

// The rows where the band with every dot differs from the band with none: no dot reaches
// beyond them, so what a tick copies and shows is no taller.
void CStatusPane::FindDotRows(const QRect& band, QImage::Format format)
{
    const QImage& none = DrawnBand(0, band, format);
    const QImage& every = DrawnBand(kMostDots, band, format);
    const size_t bytes = size_t(none.width()) * size_t(none.depth() / 8);
    int first = -1;
    int last = -1;
    for (int row = 0; row < band.height(); ++row)
        if (std::memcmp(none.constScanLine(row), every.constScanLine(row), bytes) != 0) {
            first = first < 0 ? row : first;
            last = row;
        }
    m_dotRows = first < 0 ? QRect(0, 0, 1, height()) : QRect(0, band.top() + first, 1, last - first + 1);
}

bool CStatusPane::BandCovered(const QRect& band)
{
    if (m_cover == Cover::unknown) {
        m_cover = Covered(band) ? Cover::covered : Cover::clear;
        m_inWindow = mapTo(window(), QPoint());
    }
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
    m_dotRows = QRect();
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
