// The connection drawings of the panorama's scheme step.
#include "PanoramaScheme.h"

#include "MeasureSchemeLook.h"

#include <QFont>
#include <QPainter>

namespace zintobar {

namespace {

using namespace measurement;

// Paints the connection picture at fixed pixel positions: Panel draws the instrument's front, then
// Source adds the signal source, the cable and the amplitude note beneath it. Both take the
// voltmeter's input from kInput, so the socket and the cable's end move together.
const QPoint kInput(404, 150);

void Panel(QPainter& p, bool newModel)
{
    // The panel's box comes first because the three blocks are painted inside its area.
    tessaprim::DrawSchemeBox(p, kPanelLook, QRect(12, 12, 476, 170), {});
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(26, 28, 130, 140), QStringLiteral("ВЧ генератор"));
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(170, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(334, 28, 140, 140), QStringLiteral("Селективный\nвольтметр"));
    p.setPen(kSchemeText);
    const QString band = newModel ? QStringLiteral("0,3 … 2500 кГц") : QStringLiteral("24 … 630 кГц");
    // Both markings sit in the voltmeter's block, 4 pixels in from its sides: 338 to 470 within
    // 334 to 474.
    p.drawText(QRect(338, 66, 132, 16), Qt::AlignCenter, band);
    p.drawText(QRect(338, 84, 132, 16), Qt::AlignCenter, newModel ? QStringLiteral("Авто") : QStringLiteral("100 В"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(91, 150), QStringLiteral("Выход"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(214, 150), QStringLiteral("U"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(276, 150), QStringLiteral("I"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, kInput, QStringLiteral("Вход"));
}

void Source(QPainter& p)
{
    const QRect source(300, 214, 188, 48);
    tessaprim::DrawSchemeBox(p, kObjectLook, source, QStringLiteral("К источнику сигнала"));
    // The cable starts 11 pixels below the socket's centre, at (404, 161), and ends on the
    // source's top edge at y 214. The drop is 53 pixels, so the bend gets 26.
    const QPoint socket = kInput + QPoint(0, 11);
    // a short drop: the cable bends over half of it
    tessaprim::DrawSchemeCable(p, kCablePen, socket, QPoint(source.center().x(), source.top()),
                               (source.top() - socket.y()) / 2);
    // The painter keeps the smaller font afterwards, so Panel has to draw its markings before
    // this.
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(kSchemeText);
    // The note's area ends at x 292, 8 pixels short of the source's box; longer wording wraps
    // inside it.
    p.drawText(QRect(12, 214, 280, 48), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Допустимая амплитуда сигнала ≤ 140 В"));
}

}  // namespace

QImage PanoramaScheme(bool newModel)
{
    QImage picture = tessaprim::BlankScheme(kSchemeWidth, kSchemeHeight);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p, SchemeFont());
    Panel(p, newModel);
    Source(p);
    return picture;
}

}  // namespace zintobar
