// The instrument's panel with its HF generator output and selective-voltmeter input, and
// either a wire between them or the external generator and the reference voltmeter on the input.
#include "UbrennolSchemes.h"

#include "CalibrationSchemeLook.h"
#include "UbrennolIds.h"

#include <QPainter>

namespace ubrennol {

namespace {

// Paints a connection scheme on a blank image: the instrument panel first, then the wiring, so
// that the wires lie over the panel and end on its sockets. The picture id alone selects both the
// model's caption and the kind of source.
constexpr int kWidth = 500, kHeight = 275;
// Shared by the panel and the wiring, so a moved socket takes its caption and its wire ends along.
const QPoint kGeneratorOut(305, 205), kVoltmeterIn(420, 205);

void DrawInstrument(QPainter& p, bool wideBand)
{
    tessaprim::DrawSchemeBox(p, calibframe::PanelLook(8, 40), QRect(250, 120, 230, 130),
                             wideBand ? "ЗЕМИЛ-ВЧ25\n(ВЧ до 2500 кГц)" : "ЗЕМИЛ-ВЧ\n(ВЧ до 630 кГц)");
    tessaprim::DrawSchemeSocket(p, calibframe::kSocketLook, kGeneratorOut, "");
    tessaprim::DrawSchemeSocket(p, calibframe::kSocketLook, kVoltmeterIn, "");
    p.drawText(QRect(kGeneratorOut.x() - 50, kGeneratorOut.y() + 6, 100, 28), Qt::AlignCenter, "Выход\nВЧ генератора");
    p.drawText(QRect(kVoltmeterIn.x() - 55, kVoltmeterIn.y() + 6, 110, 28), Qt::AlignCenter,
               "Вход селект.\nвольтметра");
}

// The wire leaves the output upwards, crosses at y = 170 and drops into the input, clear of the
// captions below the sockets.
void DrawOwnGenerator(QPainter& p)
{
    tessaprim::DrawSchemeWire(
        p, calibframe::kPluggedWirePen,
        QPolygon({kGeneratorOut, QPoint(kGeneratorOut.x(), 170), QPoint(kVoltmeterIn.x(), 170), kVoltmeterIn}));
    p.setPen(calibframe::kSchemePen);
    p.drawText(QRect(20, 30, 460, 60), Qt::AlignCenter | Qt::TextWordWrap,
               "Выход ВЧ генератора соедините со входом\nселективного вольтметра");
}

void DrawExternalSource(QPainter& p)
{
    tessaprim::DrawSchemeBox(p, calibframe::kBoxLook, {20, 30, 150, 60}, "Внешний\nВЧ генератор");
    tessaprim::DrawSchemeBox(p, calibframe::kBoxLook, {20, 160, 150, 60}, "Образцовый\nвольтметр");
    // The node lies straight above the voltmeter input, so the wire has only a horizontal and a
    // vertical run.
    const QPoint generatorOut(170, 60), voltmeterIn(170, 190), node(kVoltmeterIn.x(), 60);
    tessaprim::DrawSchemeWire(p, calibframe::kPluggedWirePen, QPolygon({generatorOut, node, kVoltmeterIn}));
    tessaprim::DrawSchemeWire(p, calibframe::kPluggedWirePen,
                              QPolygon({voltmeterIn, QPoint(210, 190), QPoint(210, 60)}));
    // The filled dot marks the junction where the reference voltmeter's lead meets the generator's
    // wire at (210, 60).
    p.setBrush(calibframe::kPluggedWirePen.color());
    p.drawEllipse(QPoint(210, 60), 4, 4);
}

}  // namespace

QImage SchemePicture(unsigned id)
{
    QImage picture = tessaprim::BlankScheme(kWidth, kHeight);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p);
    // An odd distance from 1005 means the wide-band model: 1006 gives 1 and 1008 gives 3, while
    // 1007 gives 2.
    DrawInstrument(p, (id - IDB_SCHEME_EXTERNAL) % 2 == 1);
    if (id >= IDB_SCHEME_OWN_GENERATOR)
        DrawOwnGenerator(p);
    else
        DrawExternalSource(p);
    return picture;
}

}  // namespace ubrennol
