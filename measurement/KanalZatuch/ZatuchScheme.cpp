// The connection drawings of the attenuation's scheme step.
#include "ZatuchScheme.h"

#include "MeasureSchemeLook.h"

#include <QFont>
#include <QPainter>

namespace ferrostek {

namespace {

using namespace measurement;

// Centres of the two sockets a cable can start from. Panel draws them and Line starts its cable
// from one of them, so moving a point here moves the socket and the cable together.
const QPoint kOutput(91, 150);
const QPoint kInput(404, 150);

void Panel(QPainter& p)
{
    tessaprim::DrawSchemeBox(p, kPanelLook, QRect(12, 12, 476, 170), {});
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(26, 28, 130, 140), QStringLiteral("ВЧ генератор"));
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(170, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(334, 28, 140, 140), QStringLiteral("Селективный\nвольтметр"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, kOutput, QStringLiteral("Выход"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(214, 150), QStringLiteral("U"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(276, 150), QStringLiteral("I"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, kInput, QStringLiteral("Вход"));
}

void Line(QPainter& p, int role)
{
    const bool generator = role == 0;
    // The box stands under the instrument in use, and the note fills the rest of the row: for role
    // 0 the box covers x 12 to 199 and the note starts at 212, for role 1 the note ends at 287 and
    // the box starts at 300.
    const QRect end(generator ? 12 : 300, 214, 188, 48);
    tessaprim::DrawSchemeBox(p, kObjectLook, end, generator ? QStringLiteral("Передающий конец канала")
                                   : QStringLiteral("Приёмный конец канала"));
    // Eleven pixels below the socket's centre, so the generator's cable runs from y = 161 to the
    // box's top at 214, and the last argument is half that drop, 26.
    const QPoint socket = (generator ? kOutput : kInput) + QPoint(0, 11);
    tessaprim::DrawSchemeCable(p, kCablePen, socket, QPoint(end.center().x(), end.top()), (end.top() - socket.y()) / 2);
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
    // A role read from a file can be any number, and Line takes everything but 0 for the
    // voltmeter, so role 5 would get the receiver's drawing without this check.
    if (role != 0 && role != 1)
        return {};  // another role shows no picture
    QImage picture = tessaprim::BlankScheme(kSchemeWidth, kSchemeHeight);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p, SchemeFont());
    Panel(p);
    Line(p, role);
    return picture;
}

}  // namespace ferrostek
