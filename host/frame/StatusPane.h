// The status bar's first pane: the link status with its activity dots. Its text changes on every
// scan tick, so the pane only repaints itself, and of itself only what changed: the dot that
// came or the dots that went, when the status stays. The dots are drawn apart from the status,
// so that a few of them can be painted alone. A label would have the whole status bar laid out
// again each time.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>

class CStatusPane : public QWidget {
    Q_OBJECT

public:
    explicit CStatusPane(QWidget* parent);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QStaticText& Laid(const QString& text);

    // The pixels from `from` dots to `to` dots.
    QRect DotsSpan(int from, int to) const;

    QString m_text;
    QString m_status;        // the text without its dots
    int m_dots = 0;          // how many it has
    qreal m_dotsFrom = 0.0;  // where the dots begin
    QHash<QString, QStaticText> m_laid;
};
