// The pieces of the connection schemes in the looks their callers give.
#include "SchemePieces.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaprim {

namespace {

// Draws the parts of a connection scheme with a painter the caller owns, taking colours, pens and
// sizes from look structures. A picture is made with BlankScheme, its painter set up once with
// PrepareSchemePainter, and the pieces are then drawn in the caller's order, later ones over
// earlier ones. Each piece sets the pen and brush it needs and leaves them changed, while a box
// title restores the font.
QRect TitlePlace(const SSchemeBoxLook& look, const QRect& box)
{
    QRect place = box.marginsRemoved(look.titleMargins);
    if (look.titleHeight > 0)
        place.setHeight(look.titleHeight);
    return place;
}

void DrawTitle(QPainter& painter, const SSchemeBoxLook& look, const QRect& box, const QString& title)
{
    painter.setPen(look.text);
    if (title.isEmpty())
        return;
    // The font is saved because bold is meant for this title alone; later socket labels use the
    // painter's font.
    const QFont plain = painter.font();
    if (look.boldTitle) {
        QFont bold = plain;
        bold.setBold(true);
        painter.setFont(bold);
    }
    painter.drawText(TitlePlace(look, box), look.titleFlags, title);
    painter.setFont(plain);
}

}  // namespace

QImage BlankScheme(int width, int height, QImage::Format format)
{
    QImage picture(width, height, format);
    // A new QImage holds uninitialised pixels until it is filled.
    picture.fill(Qt::white);
    return picture;
}

void PrepareSchemePainter(QPainter& painter, const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
}

void DrawSchemeBox(QPainter& painter, const SSchemeBoxLook& look, const QRect& box, const QString& title)
{
    painter.setPen(look.outline);
    painter.setBrush(look.fill);
    if (look.cornerRadius > 0)
        painter.drawRoundedRect(box, look.cornerRadius, look.cornerRadius);
    else
        painter.drawRect(box);
    DrawTitle(painter, look, box, title);
}

void DrawSchemeSocket(QPainter& painter, const SSchemeSocketLook& look, QPoint centre, const QString& label)
{
    painter.setPen(look.ring);
    painter.setBrush(look.fill);
    painter.drawEllipse(centre, look.radius, look.radius);
    if (look.coreRadius > 0) {
        painter.setBrush(look.core);
        painter.drawEllipse(centre, look.coreRadius, look.coreRadius);
    }
    painter.setPen(look.text);
    // The label rectangle is relative to the socket: one starting at (8, -6) for a centre at (100,
    // 50) is drawn from (108, 44).
    painter.drawText(look.label.translated(centre), look.labelFlags, label);
}

void DrawSchemeWire(QPainter& painter, const QPen& pen, const QPolygon& corners)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(corners);
}

void DrawSchemeCable(QPainter& painter, const QPen& pen, QPoint from, QPoint to, int bend)
{
    QPainterPath path(from);
    // Control points straight below the start and straight above the end make the curve vertical
    // there. From (10, 20) to (60, 120) with bend 40 they are (10, 60) and (60, 80).
    path.cubicTo(QPoint(from.x(), from.y() + bend), QPoint(to.x(), to.y() - bend), to);
    painter.setPen(pen);
    // drawPath would fill the area under the curve with the brush left by an earlier piece.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

}  // namespace tessaprim
