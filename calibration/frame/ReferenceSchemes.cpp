// The two scheme drawings on the frame's boxes and sockets.
#include "ReferenceSchemes.h"

#include "SchemeDrawing.h"

#include <QPainter>

namespace calibframe {

QImage OutputToReferenceScheme(const QString& instrument, const QString& output, const QString& reference,
                               const QString& note)
{
    QImage picture(560, 280, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(235, 235, 220));
    p.drawRect(20, 60, 200, 180);
    p.drawText(QRect(20, 70, 200, 60), Qt::AlignCenter, instrument);
    const QPoint out(80, 210), common(160, 210);
    DrawSchemeSocket(p, out, output);
    DrawSchemeSocket(p, common, "⊥");
    DrawSchemeBox(p, {360, 90, 170, 90}, reference);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon({out, QPoint(80, 260), QPoint(320, 260), QPoint(320, 120), QPoint(360, 120)}));
    p.drawPolyline(QPolygon({common, QPoint(160, 245), QPoint(300, 245), QPoint(300, 150), QPoint(360, 150)}));
    p.drawText(QRect(240, 20, 300, 40), Qt::AlignCenter | Qt::TextWordWrap, note);
    return picture;
}

QImage MeterInputScheme(const QString& meter, bool current, bool wideBand)
{
    QImage picture(380, 200, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    DrawSchemeBox(p, {10, 60, 90, 70}, current ? "Образцовый\nисточник тока" : "Образцовый\nисточник\nнапряжения");
    DrawSchemeBox(p, {130, 10, 90, 50}, current ? "Образцовый\nамперметр" : "Образцовый\nвольтметр");
    p.setBrush(QColor(235, 235, 220));
    p.drawRect(250, 60, 90, 110);
    p.drawText(QRect(250, 64, 90, 50), Qt::AlignCenter, (wideBand ? "ЗЕМИЛ-ВЧ25\n" : "ЗЕМИЛ-ВЧ\n") + meter);
    const QPoint input(268, 150), common(322, 150);
    DrawSchemeSocket(p, input, current ? "I" : "U");
    DrawSchemeSocket(p, common, "⊥");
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

}  // namespace calibframe
