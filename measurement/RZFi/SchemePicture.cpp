// The connection drawing of the scheme step.
#include "SchemePicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace olvendra {

namespace {

const QColor kPanel(206, 212, 218);
const QColor kPanelEdge(90, 98, 106);
const QColor kCable(178, 34, 34);
const QColor kText(20, 20, 20);

// A coaxial socket with its label above it.
void Socket(QPainter& p, QPoint centre, const QString& label)
{
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(centre, 11, 11);
    p.setBrush(kPanelEdge);
    p.drawEllipse(centre, 3, 3);
    p.setPen(kText);
    p.drawText(QRect(centre.x() - 45, centre.y() - 34, 90, 18), Qt::AlignCenter, label);
}

// A block of the panel with its title.
void Block(QPainter& p, const QRect& r, const QString& title)
{
    p.setPen(QPen(kPanelEdge, 1));
    p.setBrush(QColor(226, 230, 234));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(kText);
    p.drawText(r.adjusted(4, 4, -4, 0), Qt::AlignHCenter | Qt::AlignTop, title);
}

void Cable(QPainter& p, QPoint from, QPoint to)
{
    QPainterPath path(from);
    path.cubicTo(QPoint(from.x(), from.y() + 90), QPoint(to.x(), to.y() - 90), to);
    p.setPen(QPen(kCable, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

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
