// The connection drawings of the attenuation's scheme step.
#include "ZatuchScheme.h"

#include "SchemeDrawing.h"

#include <QFont>
#include <QPainter>

namespace ferrostek {

namespace {

using namespace measurement;

const QPoint kOutput(91, 150);
const QPoint kInput(404, 150);

void Panel(QPainter& p)
{
    p.setPen(QPen(kSchemeEdge, 2));
    p.setBrush(kSchemePanel);
    p.drawRoundedRect(QRect(12, 12, 476, 170), 8, 8);
    SchemeBlock(p, QRect(26, 28, 130, 140), QStringLiteral("ВЧ генератор"));
    SchemeBlock(p, QRect(170, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    SchemeBlock(p, QRect(334, 28, 140, 140), QStringLiteral("Селективный\nвольтметр"));
    SchemeSocket(p, kOutput, QStringLiteral("Выход"));
    SchemeSocket(p, QPoint(214, 150), QStringLiteral("U"));
    SchemeSocket(p, QPoint(276, 150), QStringLiteral("I"));
    SchemeSocket(p, kInput, QStringLiteral("Вход"));
}

void Line(QPainter& p, int role)
{
    const bool generator = role == 0;
    const QRect end(generator ? 12 : 300, 214, 188, 48);
    SchemeObject(p, end, generator ? QStringLiteral("Передающий конец канала")
                                   : QStringLiteral("Приёмный конец канала"));
    const QPoint socket = (generator ? kOutput : kInput) + QPoint(0, 11);
    SchemeCable(p, socket, QPoint(end.center().x(), end.top()), (end.top() - socket.y()) / 2);
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(kSchemeText);
    const QRect note(generator ? 212 : 12, 214, 276, 48);
    p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               generator ? QStringLiteral("На другом конце канала — комплект в режиме селективного вольтметра")
                         : QStringLiteral("На другом конце канала — комплект в режиме генератора"));
}

}  // namespace

QImage ZatuchScheme(int role)
{
    if (role != 0 && role != 1)
        return {};  // another role shows no picture
    QImage picture = BlankScheme(kSchemeWidth, kSchemeHeight);
    QPainter p(&picture);
    PrepareSchemePainter(p);
    Panel(p);
    Line(p, role);
    return picture;
}

}  // namespace ferrostek
