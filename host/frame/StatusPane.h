// The status bar's first pane: the link status with its activity dots. Its text changes on every
// scan tick, so the pane only repaints itself, and of itself only what changed: the dot that
// came or the dots that went, over the few rows the dots take, when the status stays. The dots
// are drawn apart from the status, so that a few of them can be painted alone. A label would
// have the whole status bar laid out again each time. The band of the dots, as each count of
// them shows it, is drawn once for the status and then copied into the window's image at each
// tick and shown: a painter begun on every tick would cost the idle host more than its scanning.
// Whether the band lies clear of every other widget is found once and kept, with the window's
// image and where the pane lies in it, until a widget it depends on moves, shows, hides or gains
// or loses a child, or the window is exposed anew or its image changes, so that a tick neither
// walks the widget tree nor looks for the image: it touches little beyond the pixels it copies,
// which counts, since at every tick of an idle host nothing of it is in the processor's caches.
#pragma once

#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <vector>

class CStatusPane : public QWidget {
    Q_OBJECT

public:
    explicit CStatusPane(QWidget* parent);
    // What the pane shows: the status, and its activity dots after it.
    QString text() const { return m_status + QString(m_dots, QLatin1Char('.')); }
    void SetStatus(const QString& status, int dots);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QStaticText& Laid(const QString& text);
    // The pixels from `from` dots to `to` dots, over the rows the dots take once they are known.
    QRect DotsSpan(int from, int to) const;
    // Where the dots may stand, the pane's whole height.
    QRect Band() const;
    qreal DotWidth() const;
    // The pane with `dots` dots painted in the region.
    void Paint(QPaintDevice& device, const QPoint& origin, const QRect& region, int dots);
    // Copies the span from `from` to `to` dots of the band drawn for the dots shown into the
    // window's image and shows it; false where it cannot (the window not shown, a scaled screen,
    // another kind of image, a span cut off or covered).
    bool CopyDots(int from, int to);
    const QImage& DrawnBand(int dots, const QRect& band, QImage::Format format);
    void FindDotRows(const QRect& band, QImage::Format format);
    // Whether the dots can be copied into the window's image, as found last; found anew after a
    // change of the widgets around or of the window.
    bool TargetFound();
    bool FindTarget();
    // Whether the part is cut off by a parent or lies under another widget.
    bool Covered(const QRect& part);
    // The bands drawn and whether they lie clear, for a new status, size or look.
    void ForgetBands();

    QString m_status;        // the text without its dots
    int m_dots = 0;          // how many it has
    qreal m_dotsFrom = 0.0;  // where the dots begin
    mutable qreal m_dotWidth = -1.0;
    QHash<QString, QStaticText> m_laid;
    std::vector<QImage> m_bands;  // by count of dots, those drawn for the status
    QRect m_dotRows;              // the rows the dots take (only its top and height count)
    // Where a tick copies the dots, and what it checks is still so.
    struct DotsTarget {
        QWindow* surface = nullptr;
        QBackingStore* store = nullptr;
        QImage* image = nullptr;  // the store's image
        QSize imageSize;
        QImage::Format format = QImage::Format_Invalid;
        int pixel = 0;   // bytes
        int stride = 0;  // bytes a row
        QPoint inWindow;  // where the pane lies in its window
        QRect band;       // where the dots may stand in the pane, clear of every other widget
    } m_target;
    enum class TargetState { unknown, found, none } m_targetState = TargetState::unknown;
};
