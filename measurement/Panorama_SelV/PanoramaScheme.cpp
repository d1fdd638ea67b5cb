// The connection drawings of the panorama's scheme step.
#include "PanoramaScheme.h"

#include "SchemeDrawing.h"

#include <QFont>
#include <QPainter>

namespace zintobar {

namespace {

using namespace measurement;

const QPoint kInput(404, 150);

void Panel(QPainter& p, bool newModel)
{
    p.setPen(QPen(kSchemeEdge, 2));
    p.setBrush(kSchemePanel);
    p.drawRoundedRect(QRect(12, 12, 476, 170), 8, 8);
    SchemeBlock(p, QRect(26, 28, 130, 140), QStringLiteral("ВЧ генератор"));
    SchemeBlock(p, QRect(170, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    SchemeBlock(p, QRect(334, 28, 140, 140), QStringLiteral("Селективный\nвольтметр"));
    p.setPen(kSchemeText);
    const QString band = newModel ? QStringLiteral("0,3 … 2500 кГц") : QStringLiteral("24 … 630 кГц");
    p.drawText(QRect(338, 66, 132, 16), Qt::AlignCenter, band);
    p.drawText(QRect(338, 84, 132, 16), Qt::AlignCenter, newModel ? QStringLiteral("Авто") : QStringLiteral("100 В"));
    SchemeSocket(p, QPoint(91, 150), QStringLiteral("Выход"));
    SchemeSocket(p, QPoint(214, 150), QStringLiteral("U"));
    SchemeSocket(p, QPoint(276, 150), QStringLiteral("I"));
    SchemeSocket(p, kInput, QStringLiteral("Вход"));
}

void Source(QPainter& p)
{
    const QRect source(300, 214, 188, 48);
    SchemeObject(p, source, QStringLiteral("К источнику сигнала"));
    const QPoint socket = kInput + QPoint(0, 11);
    // a short drop: the cable bends over half of it
    SchemeCable(p, socket, QPoint(source.center().x(), source.top()), (source.top() - socket.y()) / 2);
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(kSchemeText);
    p.drawText(QRect(12, 214, 280, 48), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Допустимая амплитуда сигнала ≤ 140 В"));
}

}  // namespace

QImage PanoramaScheme(bool newModel)
{
    QImage picture = BlankScheme(kSchemeWidth, kSchemeHeight);
    QPainter p(&picture);
    PrepareSchemePainter(p);
    Panel(p, newModel);
    Source(p);
    return picture;
}

}  // namespace zintobar
