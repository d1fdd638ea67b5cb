// The connection drawing of the scheme step.
#include "SchemePicture.h"

#include "MeasureSchemeLook.h"

#include <QPainter>

namespace olvendra {

namespace {

using namespace measurement;

void Panel(QPainter& p)
{
    // The panel's frame comes first, as the blocks are painted over it. Its margins are equal: 12
    // + 429 + 12 gives the picture's width of 453.
    tessaprim::DrawSchemeBox(p, kPanelLook, QRect(12, 12, 429, 170), {});
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(26, 28, 120, 140), QStringLiteral("ВЧ генератор"));
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(160, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    tessaprim::DrawSchemeBox(p, kBlockLook, QRect(324, 28, 104, 140), QStringLiteral("Селективный\nвольтметр"));
    // The output resistance switch set to 150 Ом.
    p.setPen(QPen(kSchemeEdge, 2));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPoint(86, 80), 14, 14);
    p.setPen(QPen(Qt::white, 3));
    // The pointer goes 10 right and 10 up from the centre, about 14 long, so it just reaches the
    // rim of the knob of radius 14.
    p.drawLine(QPoint(86, 80), QPoint(96, 70));
    p.setPen(kSchemeText);
    p.drawText(QRect(30, 96, 112, 16), Qt::AlignCenter, QStringLiteral("150 Ом"));
    // The socket centres fix where the cables begin: Object repeats their x values and starts 11
    // lower, at 157, so a socket moved here needs its cable moved too.
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(86, 146), QStringLiteral("Выход"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(204, 146), QStringLiteral("U"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(266, 146), QStringLiteral("I"));
    tessaprim::DrawSchemeSocket(p, kSocketLook, QPoint(376, 146), QStringLiteral("Вход"));
}

void Object(QPainter& p)
{
    const QRect object(116, 300, 220, 70);
    tessaprim::DrawSchemeBox(p, kObjectLook, object, QStringLiteral("К входу заградителя"));
    const int top = object.top();
    // The lower ends at 150, 200, 252 and 302 must stay within the object box, which spans x from
    // 116 to 335.
    tessaprim::DrawSchemeCable(p, kCablePen, QPoint(86, 157), QPoint(150, top), kCableBend);
    tessaprim::DrawSchemeCable(p, kCablePen, QPoint(204, 157), QPoint(200, top), kCableBend);
    tessaprim::DrawSchemeCable(p, kCablePen, QPoint(266, 157), QPoint(252, top), kCableBend);
    tessaprim::DrawSchemeCable(p, kCablePen, QPoint(376, 157), QPoint(302, top), kCableBend);
}

}  // namespace

QImage SchemePicture()
{
    QImage picture = tessaprim::BlankScheme(kSchemeWidth, kSchemeHeight);
    QPainter p(&picture);
    tessaprim::PrepareSchemePainter(p, SchemeFont());
    // Panel goes before Object because the cables start inside the panel and must be painted over
    // its lower edge.
    Panel(p);
    Object(p);
    return picture;
}

}  // namespace olvendra
