// The two scheme drawings in the calibrations' look.
#include "ReferenceSchemes.h"

#include "CalibrationSchemeLook.h"

#include <QPainter>

namespace calibframe {

using tessaprim::DrawSchemeBox;
using tessaprim::DrawSchemeSocket;
using tessaprim::DrawSchemeWire;

// Draws two fixed-size wiring pictures from pixel coordinates, one for an instrument output on a
// reference meter and one for a reference source feeding a meter input. Both functions make a
// blank scheme, prepare a painter, then draw boxes, sockets and wires in turn. Wire ends are plain
// numbers matched to box edges and socket points, so moving a box means moving the wires that meet
// it.
QImage OutputToReferenceScheme(const QString& instrument, const QString& output, const QString& reference,
                               const QString& note)
{
    QImage picture = tessaprim::BlankScheme(560, 280);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p);
    DrawSchemeBox(p, PanelLook(10, 60), QRect(20, 60, 200, 180), instrument);
    const QPoint out(80, 210), common(160, 210);
    DrawSchemeSocket(p, kSocketLook, out, output);
    DrawSchemeSocket(p, kSocketLook, common, "⊥");
    DrawSchemeBox(p, kBoxLook, {360, 90, 170, 90}, reference);
    // Both wires run below the panel, whose box ends at y = 60 + 180 = 240, in lanes at 260 and
    // 245 so that they stay apart there. They end on the left edge of the reference box, x = 360.
    DrawSchemeWire(p, kSchemePen,
                   QPolygon({out, QPoint(80, 260), QPoint(320, 260), QPoint(320, 120), QPoint(360, 120)}));
    DrawSchemeWire(p, kSchemePen,
                   QPolygon({common, QPoint(160, 245), QPoint(300, 245), QPoint(300, 150), QPoint(360, 150)}));
    p.drawText(QRect(240, 20, 300, 40), Qt::AlignCenter | Qt::TextWordWrap, note);
    return picture;
}

QImage MeterInputScheme(const QString& meter, bool current, bool wideBand)
{
    QImage picture = tessaprim::BlankScheme(380, 200);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p);
    DrawSchemeBox(p, kBoxLook, {10, 60, 90, 70},
                  current ? "Образцовый\nисточник тока" : "Образцовый\nисточник\nнапряжения");
    DrawSchemeBox(p, kBoxLook, {130, 10, 90, 50}, current ? "Образцовый\nамперметр" : "Образцовый\nвольтметр");
    DrawSchemeBox(p, PanelLook(4, 50), QRect(250, 60, 90, 110), (wideBand ? "ЗЕМИЛ-ВЧ25\n" : "ЗЕМИЛ-ВЧ\n") + meter);
    const QPoint input(268, 150), common(322, 150);
    DrawSchemeSocket(p, kSocketLook, input, current ? "I" : "U");
    DrawSchemeSocket(p, kSocketLook, common, "⊥");
    // the return wire from the common socket to the source
    DrawSchemeWire(p, kSchemePen, QPolygon({common, QPoint(322, 190), QPoint(55, 190), QPoint(55, 130)}));
    if (current) {  // in series: source, ammeter, input
        DrawSchemeWire(p, kSchemePen, QPolygon({QPoint(55, 60), QPoint(55, 35), QPoint(130, 35)}));
        DrawSchemeWire(p, kSchemePen, QPolygon({QPoint(220, 35), QPoint(240, 35), QPoint(240, 150), input}));
    } else {  // the source on the input, the voltmeter across it
        // Starts at the source's right edge, x = 10 + 90 = 100; the voltmeter's left lead drops
        // onto this wire at (115, 95).
        DrawSchemeWire(p, kSchemePen, QPolygon({QPoint(100, 95), QPoint(240, 95), QPoint(240, 150), input}));
        DrawSchemeWire(p, kSchemePen, QPolygon({QPoint(130, 35), QPoint(115, 35), QPoint(115, 95)}));
        DrawSchemeWire(p, kSchemePen,
                       QPolygon({QPoint(220, 35), QPoint(365, 35), QPoint(365, 190), QPoint(322, 190)}));
        // Filled dots mark the two joins, so the voltmeter's leads read as connected rather than
        // crossing.
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(115, 95), 3, 3);
        p.drawEllipse(QPoint(322, 190), 3, 3);
    }
    return picture;
}

}  // namespace calibframe
