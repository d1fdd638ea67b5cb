// The panel, its socket pairs and the wires beneath it, each column as wide as its longest label.
#include "SchemePicture.h"

#include "CalibrationSchemeLook.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace calibframe {

namespace {

constexpr int kMinLabelWidth = 170;
constexpr int kLabelMargin = 10;  // on each side of a label

// A socket of the panel, its label above it across its column.
tessaprim::SSchemeSocketLook PanelSocketLook(int column)
{
    return {kSchemePen, Qt::black, 5, {}, 0, kSchemePen, QRect(-column / 2, -24, column, 16)};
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
    QImage picture = tessaprim::BlankScheme(2 * column + 20, 90 + 56 * rows);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p);
    const QRect panel(10, 10, 2 * column, 40 + 56 * rows);
    tessaprim::DrawSchemeBox(p, PanelLook(4, 18), panel,
                             wideBand ? "ЗЕМИЛ-ВЧ25, передняя панель" : "ЗЕМИЛ-ВЧ, передняя панель");
    const tessaprim::SSchemeSocketLook socket = PanelSocketLook(column);
    for (int k = 0; k < rows; ++k) {
        const int y = panel.top() + 60 + 56 * k;
        const QPoint left(panel.left() + column / 2, y), right(panel.left() + column + column / 2, y);
        tessaprim::DrawSchemeSocket(p, socket, left, wires[size_t(k)].from);
        tessaprim::DrawSchemeSocket(p, socket, right, wires[size_t(k)].to);
        // the wire leaves the panel's sockets and runs beneath them
        tessaprim::DrawSchemeWire(p, kPluggedWirePen,
                                  QPolygon({left, QPoint(left.x(), y + 18), QPoint(right.x(), y + 18), right}));
    }
    return picture;
}

}  // namespace calibframe
