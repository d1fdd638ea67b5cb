// The connection drawing of the scheme step.
#include "SchemePicture.h"

#include "SchemeDrawing.h"

#include <QPainter>

namespace olvendra {

namespace {

using namespace measurement;

void Panel(QPainter& p)
{
    p.setPen(QPen(kSchemeEdge, 2));
    p.setBrush(kSchemePanel);
    p.drawRoundedRect(QRect(12, 12, 429, 170), 8, 8);
    SchemeBlock(p, QRect(26, 28, 120, 140), QStringLiteral("ВЧ генератор"));
    SchemeBlock(p, QRect(160, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    SchemeBlock(p, QRect(324, 28, 104, 140), QStringLiteral("Селективный\nвольтметр"));
    // The output resistance switch set to 150 Ом.
    p.setPen(QPen(kSchemeEdge, 2));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPoint(86, 80), 14, 14);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPoint(86, 80), QPoint(96, 70));
    p.setPen(kSchemeText);
    p.drawText(QRect(30, 96, 112, 16), Qt::AlignCenter, QStringLiteral("150 Ом"));
    SchemeSocket(p, QPoint(86, 146), QStringLiteral("Выход"));
    SchemeSocket(p, QPoint(204, 146), QStringLiteral("U"));
    SchemeSocket(p, QPoint(266, 146), QStringLiteral("I"));
    SchemeSocket(p, QPoint(376, 146), QStringLiteral("Вход"));
}

void Object(QPainter& p)
{
    const QRect object(116, 300, 220, 70);
    SchemeObject(p, object, QStringLiteral("К входу заградителя"));
    const int top = object.top();
    SchemeCable(p, QPoint(86, 157), QPoint(150, top));
    SchemeCable(p, QPoint(204, 157), QPoint(200, top));
    SchemeCable(p, QPoint(266, 157), QPoint(252, top));
    SchemeCable(p, QPoint(376, 157), QPoint(302, top));
}

}  // namespace

QImage SchemePicture()
{
    QImage picture = BlankScheme(kSchemeWidth, kSchemeHeight);
    QPainter p(&picture);
    PrepareSchemePainter(p);
    Panel(p);
    Object(p);
    return picture;
}

}  // namespace olvendra
