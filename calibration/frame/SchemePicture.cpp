// The panel, its socket pairs and the wires beneath it, each column as wide as its longest label.
#include "SchemePicture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace calibframe {

namespace {

constexpr int kMinLabelWidth = 170;
constexpr int kLabelMargin = 10;  // on each side of a label

void Socket(QPainter& p, QPoint at, int column, const QString& label)
{
    p.setBrush(Qt::black);
    p.drawEllipse(at, 5, 5);
    p.drawText(QRect(at.x() - column / 2, at.y() - 24, column, 16), Qt::AlignCenter, label);
}

// The width of a socket's column: its longest label with a margin on either side.
int ColumnWidth(const std::vector<SchemeWire>& wires, const QFontMetrics& metrics)
{
    int widest = kMinLabelWidth;
    for (const SchemeWire& wire : wires)
        widest = std::max({widest, metrics.horizontalAdvance(wire.from), metrics.horizontalAdvance(wire.to)});
    return widest + 2 * kLabelMargin;
}

}  // namespace

QImage WiringScheme(const std::vector<SchemeWire>& wires, bool wideBand)
{
    const int rows = int(wires.size());
    QImage probe(1, 1, QImage::Format_RGB888);
    const int column = ColumnWidth(wires, QFontMetrics(QFont(), &probe));
    QImage picture(2 * column + 20, 90 + 56 * rows, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 235, 220));
    const QRect panel(10, 10, 2 * column, 40 + 56 * rows);
    p.drawRect(panel);
    p.drawText(QRect(panel.left(), panel.top() + 4, panel.width(), 18), Qt::AlignCenter,
               wideBand ? "ЗЕМИЛ-ВЧ25, передняя панель" : "ЗЕМИЛ-ВЧ, передняя панель");
    for (int k = 0; k < rows; ++k) {
        const int y = panel.top() + 60 + 56 * k;
        const QPoint left(panel.left() + column / 2, y), right(panel.left() + column + column / 2, y);
        Socket(p, left, column, wires[size_t(k)].from);
        Socket(p, right, column, wires[size_t(k)].to);
        // the wire leaves the panel's sockets and runs beneath them
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(180, 0, 0), 3));
        p.drawPolyline(QPolygon({left, QPoint(left.x(), y + 18), QPoint(right.x(), y + 18), right}));
        p.setPen(QPen(Qt::black, 2));
    }
    return picture;
}

}  // namespace calibframe
