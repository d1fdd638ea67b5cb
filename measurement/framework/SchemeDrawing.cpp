// The drawing pieces of the connection pictures.
#include "SchemeDrawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace measurement {

namespace {

// Draws the parts of a connection picture with a painter the caller supplies. BlankScheme gives
// the image and PrepareSchemePainter sets smoothing and font, after which the pieces can be drawn.
// Each piece sets its own pen and brush and restores neither, so pieces don't depend on each
// other's settings, but the order still decides which one covers another.
const QColor kCable(178, 34, 34);

}  // namespace

QImage BlankScheme(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    // A new QImage of a given size holds uninitialised pixels, so the fill is needed before
    // drawing.
    picture.fill(Qt::white);
    return picture;
}

void PrepareSchemePainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    // A size in pixels keeps the text in step with the pixel layout, whatever the resolution of
    // the device.
    font.setPixelSize(12);
    p.setFont(font);
}

void SchemeSocket(QPainter& p, QPoint centre, const QString& label)
{
    p.setPen(QPen(kSchemeEdge, 2));
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(centre, 11, 11);
    p.setBrush(kSchemeEdge);
    p.drawEllipse(centre, 3, 3);
    p.setPen(kSchemeText);
    // The label ends 16 pixels above the centre, which leaves 5 to the ring of radius 11.
    p.drawText(QRect(centre.x() - 45, centre.y() - 34, 90, 18), Qt::AlignCenter, label);
}

void SchemeBlock(QPainter& p, const QRect& r, const QString& title)
{
    p.setPen(QPen(kSchemeEdge, 1));
    p.setBrush(QColor(226, 230, 234));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(kSchemeText);
    p.drawText(r.adjusted(4, 4, -4, 0), Qt::AlignHCenter | Qt::AlignTop, title);
}

void SchemeCable(QPainter& p, QPoint from, QPoint to, int bend)
{
    QPainterPath path(from);
    // The control points lie straight below the start and straight above the end. From (116, 157)
    // to (130, 300) with a bend of 90 they are (116, 247) and (130, 210).
    path.cubicTo(QPoint(from.x(), from.y() + bend), QPoint(to.x(), to.y() - bend), to);
    p.setPen(QPen(kCable, 3, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills, so a brush left by an earlier piece would colour the area under the
    // curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void SchemeObject(QPainter& p, const QRect& r, const QString& text)
{
    p.setPen(QPen(kSchemeEdge, 2));
    p.setBrush(QColor(250, 246, 222));
    p.drawRect(r);
    p.setPen(kSchemeText);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace measurement
