// A box filled in the schemes' colour with its text centred, a socket with its label.
#include "SchemeDrawing.h"

namespace calibframe {

void DrawSchemeBox(QPainter& painter, const QRect& box, const QString& text)
{
    painter.setBrush(QColor(235, 235, 220));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void DrawSchemeSocket(QPainter& painter, QPoint at, const QString& label)
{
    painter.setBrush(Qt::black);
    painter.drawEllipse(at, 4, 4);
    painter.drawText(QRect(at.x() - 40, at.y() + 6, 80, 14), Qt::AlignCenter, label);
}

}  // namespace calibframe
