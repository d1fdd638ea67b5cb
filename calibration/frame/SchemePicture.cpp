// The panel, its socket pairs and the wires beneath it.
#include "SchemePicture.h"

#include <QPainter>

namespace calibframe {

namespace {

void Socket(QPainter& p, QPoint at, const QString& label)
{
    p.setBrush(Qt::black);
    p.drawEllipse(at, 5, 5);
    p.drawText(QRect(at.x() - 95, at.y() - 24, 190, 16), Qt::AlignCenter, label);
}

}  // namespace

QImage WiringScheme(const std::vector<SchemeWire>& wires, bool wideBand)
{
    const int rows = int(wires.size());
    QImage picture(420, 90 + 56 * rows, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 235, 220));
    const QRect panel(10, 10, 400, 40 + 56 * rows);
    p.drawRect(panel);
    p.drawText(QRect(panel.left(), panel.top() + 4, panel.width(), 18), Qt::AlignCenter,
               wideBand ? "ЗЕМИЛ-ВЧ25, передняя панель" : "ЗЕМИЛ-ВЧ, передняя панель");
    for (int k = 0; k < rows; ++k) {
        const int y = panel.top() + 60 + 56 * k;
        const QPoint left(110, y), right(305, y);
        Socket(p, left, wires[size_t(k)].from);
        Socket(p, right, wires[size_t(k)].to);
        // the wire leaves the panel's sockets and runs beneath them
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(180, 0, 0), 3));
        p.drawPolyline(QPolygon({left, QPoint(left.x(), y + 18), QPoint(right.x(), y + 18), right}));
        p.setPen(QPen(Qt::black, 2));
    }
    return picture;
}

}  // namespace calibframe
