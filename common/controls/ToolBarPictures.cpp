// Tool-bar badges drawn at start: an instrument's short name on its colour, as on the front
// panel's labels, and simple symbols for the file, edit, print, settings, calculator and help
// commands.
#include "ToolBarPictures.h"

#include <QPainter>

namespace {

constexpr int kSize = 32;

struct Badge {
    unsigned command;
    const char* label;
    QRgb colour;
};

constexpr Badge kBadges[] = {
    {32780, "=U", 0xB03020},   {32785, "ВЧГ", 0x2060B0},  {32783, "ВЧМ", 0x208060},
    {32788, "НЧГ", 0x6040A0},  {32789, "НЧМ", 0x207080},  {32790, "I/O", 0x606060},
    {32791, "мс", 0x905010},   {32792, "СВ", 0x107040},   {32774, "K", 0x806020},
    {32797, "⚙", 0x505050},    {32818, "±", 0x404080},    {57664, "?", 0x2050A0},
    {57600, "□", 0x507050},    {57601, "↥", 0x507050},    {57603, "↧", 0x507050},
    {57635, "✂", 0x505070},    {57634, "◫", 0x505070},    {57637, "▤", 0x505070},
    {57607, "▭", 0x505050},
};

}  // namespace

QPixmap ToolBarPicture(unsigned command)
{
    const Badge* badge = nullptr;
    for (const Badge& b : kBadges)
        if (b.command == command)
            badge = &b;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(QColor::fromRgb(badge ? badge->colour : 0x808080));
    painter.drawRoundedRect(QRectF(1.5, 1.5, kSize - 3, kSize - 3), 5, 5);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(badge && QString::fromUtf8(badge->label).size() > 2 ? 10 : 14);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, badge ? QString::fromUtf8(badge->label) : QString());
    return picture;
}
