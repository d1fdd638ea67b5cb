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
    if (m_dots > kMostDots || !isVisible() || !updatesEnabled() || !TargetFound())
        return false;
    const DotsTarget& target = m_target;
    if (!target.surface->isExposed() || target.store->paintDevice() != target.image ||
        target.image->size() != target.imageSize) {
        m_targetState = TargetState::unknown;  // the window's image changed: found again next time
        return false;
    }
    const QRect part = DotsSpan(from, to) & target.band;
    const QRect onImage = part.translated(target.inWindow);
    const QImage& drawn = DrawnBand(m_dots, target.band, target.format);
    const QRegion region(onImage);
    target.store->beginPaint(region);
    uchar* pixels = target.image->bits() + onImage.top() * target.stride + onImage.left() * target.pixel;
    const uchar* source = drawn.constBits() + (part.top() - target.band.top()) * drawn.bytesPerLine() +
                          (part.left() - target.band.left()) * target.pixel;
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(pixels + row * target.stride, source + row * drawn.bytesPerLine(),
                    size_t(part.width() * target.pixel));
    target.store->endPaint();
    target.store->flush(region, target.surface);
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

bool CStatusPane::TargetFound()
{
    if (m_targetState == TargetState::unknown)
        m_targetState = FindTarget() ? TargetState::found : TargetState::none;
    return m_targetState == TargetState::found;
}

// The window's image the dots go into, when the pane paints into it alone (not a native child
// of its own) at one pixel a point, and the band lies clear of other widgets inside the image.
bool CStatusPane::FindTarget()
{
    QWidget* top = window();
    DotsTarget target;
    target.surface = top->windowHandle();
    target.store = top->backingStore();
    if (!target.surface || !target.store || (windowHandle() && windowHandle() != target.surface))
        return false;
    target.image = dynamic_cast<QImage*>(target.store->paintDevice());
    if (!target.image || target.image->devicePixelRatio() != 1.0 || target.image->depth() < 8 ||
        target.image->depth() % 8 != 0)
        return false;
    target.imageSize = target.image->size();
    target.format = target.image->format();
    target.pixel = target.image->depth() / 8;
    target.stride = int(target.image->bytesPerLine());
    target.inWindow = mapTo(top, QPoint());
    target.band = Band();
    if (m_dotRows.isNull())
        FindDotRows(target.band, target.format);
    if (Covered(target.band) || !target.image->rect().contains(target.band.translated(target.inWindow)))
        return false;
    // The surface tells of being exposed anew and of going (before its image goes), as the
    // widgets tell of their changes.
    target.surface->installEventFilter(this);
    m_target = target;
    return true;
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
    case QEvent::WinIdChange:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
        m_targetState = TargetState::unknown;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool CStatusPane::event(QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::ParentChange || event->type() == QEvent::Show ||
        event->type() == QEvent::WinIdChange)
        m_targetState = TargetState::unknown;
    return QWidget::event(event);
}

void CStatusPane::ForgetBands()
{
    m_bands.clear();
    m_dotRows = QRect();
    m_targetState = TargetState::unknown;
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
