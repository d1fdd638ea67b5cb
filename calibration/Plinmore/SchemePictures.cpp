// The reference source, the reference instrument (in parallel for a voltage, in series for a
// current) and the instrument's input sockets with its model's panel name.
#include "SchemePictures.h"

#include "PlinmoreIds.h"
#include "SchemeDrawing.h"

#include <QPainter>

namespace plinmore {

namespace {

QImage Scheme(bool current, bool wideBand)
{
    QImage picture(380, 200, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    calibframe::DrawSchemeBox(p, {10, 60, 90, 70}, current ? "Образцовый\nисточник тока" : "Образцовый\nисточник\nнапряжения");
    calibframe::DrawSchemeBox(p, {130, 10, 90, 50}, current ? "Образцовый\nамперметр" : "Образцовый\nвольтметр");
    p.setBrush(QColor(235, 235, 220));
    p.drawRect(250, 60, 90, 110);
    p.drawText(QRect(250, 64, 90, 50), Qt::AlignCenter, wideBand ? "ЗЕМИЛ-ВЧ25\nНЧ\nмультиметр" : "ЗЕМИЛ-ВЧ\nНЧ\nмультиметр");
    const QPoint input(268, 150), common(322, 150);
    calibframe::DrawSchemeSocket(p, input, current ? "I" : "U");
    calibframe::DrawSchemeSocket(p, common, "⊥");
    p.setBrush(Qt::NoBrush);
    // the return wire from the common socket to the source
    p.drawPolyline(QPolygon({common, QPoint(322, 190), QPoint(55, 190), QPoint(55, 130)}));
    if (current) {  // in series: source, ammeter, input
        p.drawPolyline(QPolygon({QPoint(55, 60), QPoint(55, 35), QPoint(130, 35)}));
        p.drawPolyline(QPolygon({QPoint(220, 35), QPoint(240, 35), QPoint(240, 150), input}));
    } else {  // the source on the input, the voltmeter across it
        p.drawPolyline(QPolygon({QPoint(100, 95), QPoint(240, 95), QPoint(240, 150), input}));
        p.drawPolyline(QPolygon({QPoint(130, 35), QPoint(115, 35), QPoint(115, 95)}));
        p.drawPolyline(QPolygon({QPoint(220, 35), QPoint(365, 35), QPoint(365, 190), QPoint(322, 190)}));
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(115, 95), 3, 3);
        p.drawEllipse(QPoint(322, 190), 3, 3);
    }
    return picture;
}

}  // namespace

QImage SchemePicture(unsigned id)
{
    return Scheme(id >= IDB_SCHEME_I, (id - IDB_SCHEME_U) % 2 == 1);
}

}  // namespace plinmore
