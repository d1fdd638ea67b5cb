// The status bar's first pane: the link status with its activity dots. Its text changes on every
// scan tick, so the pane only repaints itself, and of itself only what changed: the dots, when
// the status stays. A label would have the whole status bar laid out again each time.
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

    QString m_text;
    QString m_status;     // the text without its dots
    int m_dotsFrom = 0;  // where the dots begin
    QHash<QString, QStaticText> m_laid;
};
