// The least a shown Qt window does to change a dot on the screen: a few pixels put into the
// window's image through its backing store and shown, no widget painted. What the host's status
// pane does at each scanning tick, without finding where: the floor its ticks are measured by.
#pragma once

#include <QRect>

class QWidget;

class BareDot {
public:
    // On a window shown and exposed; the dot lies inside it.
    explicit BareDot(QWidget& window, const QRect& dot = QRect(20, 20, 4, 9));
    // The dot's pixels changed and shown.
    void Change();

private:
    QWidget& m_window;
    QRect m_dot;
    int m_ticks = 0;
};
