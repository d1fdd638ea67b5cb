// Bitmap 102: a meter face with its needle and a yellow warning triangle over its corner.
#include "CalibrationPictures.h"

#include <QPainter>

namespace calibframe {

// Paints the picture in layers on a transparent 64 by 64 canvas, so the drawing order decides what
// covers what: case, dial, needle, then the warning sign on top.
QPixmap AttentionPicture()
{
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRoundedRect(QRectF(2, 8, 52, 44), 4, 4);
    painter.setBrush(Qt::white);
    // Qt takes pie angles in sixteenths of a degree: from 30, spanning 120, to 150. The ellipse's
    // centre (28, 36) is where the needle starts.
    painter.drawPie(QRectF(8, 16, 40, 40), 30 * 16, 120 * 16);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(QPointF(28, 36), QPointF(40, 20));
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 220, 0));
    painter.drawPolygon(QPolygonF({QPointF(48, 32), QPointF(62, 60), QPointF(34, 60)}));
    painter.drawLine(QPointF(48, 41), QPointF(48, 51));
    painter.drawPoint(QPointF(48, 56));
    return picture;
}

}  // namespace calibframe
