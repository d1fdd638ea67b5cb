// The drawing pieces of the scheme pictures.
#include "SchemeDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace measurement::scheme {

void Socket(QPainter& p, QPoint centre, const QString& label)
{
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(centre, 11, 11);
    p.setBrush(kPanelEdge);
    p.drawEllipse(centre, 3, 3);
    p.setPen(kText);
    p.drawText(QRect(centre.x() - 45, centre.y() - 34, 90, 18), Qt::AlignCenter, label);
}

void Block(QPainter& p, const QRect& r, const QString& title)
{
    p.setPen(QPen(kPanelEdge, 1));
    p.setBrush(QColor(226, 230, 234));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(kText);
    p.drawText(r.adjusted(4, 4, -4, 0), Qt::AlignHCenter | Qt::AlignTop, title);
}

void Cable(QPainter& p, QPoint from, QPoint to)
{
    // The cable leaves and reaches its sockets upright, bent over half the height between them.
    const int pull = std::max(20, (to.y() - from.y()) / 2);
    QPainterPath path(from);
    path.cubicTo(QPoint(from.x(), from.y() + pull), QPoint(to.x(), to.y() - pull), to);
    p.setPen(QPen(kCable, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

}  // namespace measurement::scheme
