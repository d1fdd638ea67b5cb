// The connection drawings of the panorama's scheme step.
#include "PanoramaScheme.h"

#include "SchemeDrawing.h"

#include <QFont>
#include <QPainter>

namespace zintobar {

namespace {

using namespace measurement::scheme;

const QPoint kInput(404, 150);

void Panel(QPainter& p, bool newModel)
{
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRect(12, 12, 476, 170), 8, 8);
    Block(p, QRect(26, 28, 130, 140), QStringLiteral("ВЧ генератор"));
    Block(p, QRect(170, 28, 150, 140), QStringLiteral("ВЧ мультиметр"));
    Block(p, QRect(334, 28, 140, 140), QStringLiteral("Селективный\nвольтметр"));
    p.setPen(kText);
    const QString band = newModel ? QStringLiteral("0,3 … 2500 кГц") : QStringLiteral("24 … 630 кГц");
    p.drawText(QRect(338, 66, 132, 16), Qt::AlignCenter, band);
    p.drawText(QRect(338, 84, 132, 16), Qt::AlignCenter, newModel ? QStringLiteral("Авто") : QStringLiteral("100 В"));
    Socket(p, QPoint(91, 150), QStringLiteral("Выход"));
    Socket(p, QPoint(214, 150), QStringLiteral("U"));
    Socket(p, QPoint(276, 150), QStringLiteral("I"));
    Socket(p, kInput, QStringLiteral("Вход"));
}

void Source(QPainter& p)
{
    const QRect source(300, 214, 188, 48);
    p.setPen(QPen(kPanelEdge, 2));
    p.setBrush(QColor(250, 246, 222));
    p.drawRect(source);
    p.setPen(kText);
    p.drawText(source, Qt::AlignCenter, QStringLiteral("К источнику сигнала"));
    Cable(p, kInput + QPoint(0, 11), QPoint(source.center().x(), source.top()));
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(kText);
    p.drawText(QRect(12, 214, 280, 48), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Допустимая амплитуда сигнала ≤ 140 В"));
}

}  // namespace

QImage PanoramaScheme(bool newModel)
{
    QImage picture(kSchemeWidth, kSchemeHeight, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    Panel(p, newModel);
    Source(p);
    return picture;
}

}  // namespace zintobar
