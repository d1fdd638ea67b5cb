// The frame and its lines, positions truncated to whole pixels.
#include "GridFrame.h"

#include <QPainter>

namespace calibframe {

// Draws a one-pixel black frame with a grid inside it. The constructor colours WindowText because
// a plain QFrame is painted with that palette role. SetVerticalLines stores the wanted columns and
// schedules a repaint, in which paintEvent draws the frame first and the lines over it.
CGridFrame::CGridFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
}

void CGridFrame::SetVerticalLines(std::vector<int> lines)
{
    m_verticalLines = std::move(lines);
    update();
}

void CGridFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    const int w = width(), h = height();
    // Multiplying before dividing keeps the lines evenly spread: with h = 103 and j = 2 the line
    // is at 206 / 5 = 41, not at 2 * 20 = 40.
    for (int j = 1; j <= 4; ++j)
        painter.drawLine(0, j * h / 5, w - 1, j * h / 5);
    for (int i : m_verticalLines)
        painter.drawLine(i * w / 5, 0, i * w / 5, h - 1);
}

QWidget* MakeGridFrame(QWidget* parent) { return new CGridFrame(parent); }

}  // namespace calibframe
