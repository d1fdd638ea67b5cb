// The connection drawing of the scheme step.
#include "SchemePicture.h"

#include "SchemeDrawing.h"

#include <QFont>
#include <QPainter>

namespace olvendra {

namespace {

using namespace measurement::scheme;

void Panel(QPainter& p)
{
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRect(12, 12, 429, 170), 8, 8);
    Block(p, QRect(26, 28, 120, 140), QStringLiteral("ВЧ генератор"));
    Block(p, QRect(160, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    Block(p, QRect(324, 28, 104, 140), QStringLiteral("Селективный\nвольтметр"));
    // The output resistance switch set to 150 Ом.
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPoint(86, 80), 14, 14);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPoint(86, 80), QPoint(96, 70));
    p.setPen(kText);
    p.drawText(QRect(30, 96, 112, 16), Qt::AlignCenter, QStringLiteral("150 Ом"));
    Socket(p, QPoint(86, 146), QStringLiteral("Выход"));
    Socket(p, QPoint(204, 146), QStringLiteral("U"));
    Socket(p, QPoint(266, 146), QStringLiteral("I"));
    Socket(p, QPoint(376, 146), QStringLiteral("Вход"));
}

void Object(QPainter& p)
{
    const QRect object(116, 300, 220, 70);
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(QColor(250, 246, 222));
    p.drawRect(object);
    p.setPen(kText);
    p.drawText(object, Qt::AlignCenter, QStringLiteral("К входу заградителя"));
    const int top = object.top();
    Cable(p, QPoint(86, 157), QPoint(150, top));
    Cable(p, QPoint(204, 157), QPoint(200, top));
    Cable(p, QPoint(266, 157), QPoint(252, top));
    Cable(p, QPoint(376, 157), QPoint(302, top));
}

}  // namespace

QImage SchemePicture()
{
    QImage picture(kSchemeWidth, kSchemeHeight, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    Panel(p);
    Object(p);
    return picture;
}

}  // namespace olvendra
