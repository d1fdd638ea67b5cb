// The instrument's panel with its HF generator output and selective-voltmeter input, and
// either a wire between them or the external generator and the reference voltmeter on the input.
#include "UbrennolSchemes.h"

#include "SchemeDrawing.h"
#include "UbrennolIds.h"

#include <QPainter>

namespace ubrennol {

namespace {

constexpr int kWidth = 500, kHeight = 275;
const QPoint kGeneratorOut(305, 205), kVoltmeterIn(420, 205);

void DrawInstrument(QPainter& p, bool wideBand)
{
    const QRect panel(250, 120, 230, 130);
    calibframe::DrawSchemeBox(p, panel, "");
    p.drawText(QRect(panel.left(), panel.top() + 8, panel.width(), 40), Qt::AlignCenter,
               wideBand ? "ЗЕМИЛ-ВЧ25\n(ВЧ до 2500 кГц)" : "ЗЕМИЛ-ВЧ\n(ВЧ до 630 кГц)");
    calibframe::DrawSchemeSocket(p, kGeneratorOut, "");
    calibframe::DrawSchemeSocket(p, kVoltmeterIn, "");
    p.drawText(QRect(kGeneratorOut.x() - 50, kGeneratorOut.y() + 6, 100, 28), Qt::AlignCenter, "Выход\nВЧ генератора");
    p.drawText(QRect(kVoltmeterIn.x() - 55, kVoltmeterIn.y() + 6, 110, 28), Qt::AlignCenter, "Вход селект.\nвольтметра");
}

void DrawOwnGenerator(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(180, 0, 0), 3));
    p.drawPolyline(QPolygon({kGeneratorOut, QPoint(kGeneratorOut.x(), 170), QPoint(kVoltmeterIn.x(), 170), kVoltmeterIn}));
    p.setPen(QPen(Qt::black, 2));
    p.drawText(QRect(20, 30, 460, 60), Qt::AlignCenter | Qt::TextWordWrap,
               "Выход ВЧ генератора соедините со входом\nселективного вольтметра");
}

void DrawExternalSource(QPainter& p)
{
    calibframe::DrawSchemeBox(p, {20, 30, 150, 60}, "Внешний\nВЧ генератор");
    calibframe::DrawSchemeBox(p, {20, 160, 150, 60}, "Образцовый\nвольтметр");
    const QPoint generatorOut(170, 60), voltmeterIn(170, 190), node(kVoltmeterIn.x(), 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(180, 0, 0), 3));
    p.drawPolyline(QPolygon({generatorOut, node, kVoltmeterIn}));
    p.drawPolyline(QPolygon({voltmeterIn, QPoint(210, 190), QPoint(210, 60)}));
    p.setBrush(QColor(180, 0, 0));
    p.drawEllipse(QPoint(210, 60), 4, 4);
    p.setPen(QPen(Qt::black, 2));
}

}  // namespace

QImage SchemePicture(unsigned id)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    DrawInstrument(p, (id - IDB_SCHEME_EXTERNAL) % 2 == 1);
    if (id >= IDB_SCHEME_OWN_GENERATOR)
        DrawOwnGenerator(p);
    else
        DrawExternalSource(p);
    return picture;
}

}  // namespace ubrennol
