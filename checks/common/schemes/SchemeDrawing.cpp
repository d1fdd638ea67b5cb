// The scheme's boxes, sockets and lines.
#include "SchemeDrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kBoxTop = 48;
constexpr int kNoteHeight = 47;  // below the boxes
constexpr int kInstrumentLeft = 12;
constexpr int kBoxWidth = 180;
constexpr int kRowTop = 90;
constexpr int kLabelWidth = kBoxWidth - 14;  // a socket's name inside its box

int RowStep(size_t rows, int boxBottom)
{
    return rows <= 1 ? 0 : std::min(36, int((boxBottom - 14 - kRowTop) / (rows - 1)));
}

void DrawBox(QPainter& painter, int left, int bottom, const QString& name, const QString& model = {})
{
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0xF4, 0xF4, 0xEC));
    painter.drawRect(left, kBoxTop, kBoxWidth, bottom - kBoxTop);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(left, kBoxTop + 4, kBoxWidth, 16), Qt::AlignCenter, name);
    bold.setBold(false);
    painter.setFont(bold);
    if (!model.isEmpty())
        painter.drawText(QRect(left, kBoxTop + 18, kBoxWidth, 14), Qt::AlignCenter, model);
}

// A socket: a ring on the box's edge and its name inside the box.
void DrawSocket(QPainter& painter, int edgeX, int y, bool onRight, const QString& name)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(edgeX, y), 4, 4);
    const QRect label = onRight ? QRect(edgeX - kBoxWidth + 6, y - 9, kLabelWidth, 18)
                                : QRect(edgeX + 8, y - 9, kLabelWidth, 18);
    painter.drawText(label, (onRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, name);
}

QFont SchemeFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

QRect TitleRect(int width) { return QRect(8, 6, width - 16, 36); }
QRect NoteRect(int width, int height) { return QRect(8, height - kNoteHeight + 4, width - 16, kNoteHeight - 8); }

// Whether a text laid in its place, wrapped at its words or on one line, stays inside it.
bool Fits(const QFontMetrics& metrics, const QRect& place, const QString& text, bool wrapped)
{
    if (!wrapped)
        return metrics.horizontalAdvance(text) <= place.width() && metrics.height() <= place.height();
    const QRect used = metrics.boundingRect(QRect(0, 0, place.width(), 10000), Qt::TextWordWrap, text);
    return used.width() <= place.width() && used.height() <= place.height();
}

}  // namespace

std::vector<std::string> ClippedSchemeTexts(const CSchemeDrawing& scheme, const char* device)
{
    std::vector<std::string> clipped;
    const QFontMetrics plain(SchemeFont());
    QFont boldFont = SchemeFont();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const auto check = [&](const QFontMetrics& metrics, const QRect& place, const char* text, bool wrapped) {
        if (!Fits(metrics, place, QString::fromUtf8(text), wrapped))
            clipped.emplace_back(text);
    };
    check(plain, TitleRect(scheme.nWidth), scheme.title, true);
    check(bold, QRect(0, 0, kBoxWidth, 16), device, false);
    for (const CSchemeLink& link : scheme.links) {
        check(plain, QRect(0, 0, kLabelWidth, 18), link.socket, false);
        check(plain, QRect(0, 0, kLabelWidth, 18), link.terminal, false);
    }
    check(plain, NoteRect(scheme.nWidth, scheme.nHeight), scheme.note, true);
    return clipped;
}

QImage DrawScheme(const CSchemeDrawing& scheme, const char* device, bool newModel)
{
    const int width = scheme.nWidth;
    const int height = scheme.nHeight;
    const int boxBottom = height - kNoteHeight;
    const int deviceLeft = width - 12 - kBoxWidth;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(SchemeFont());
    painter.drawText(TitleRect(width), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(scheme.title));
    DrawBox(painter, kInstrumentLeft, boxBottom, QStringLiteral("Земил-ВЧ"),
            newModel ? QStringLiteral("широкополосная модель") : QString());
    DrawBox(painter, deviceLeft, boxBottom, QString::fromUtf8(device));

    const int step = RowStep(scheme.links.size(), boxBottom);
    const int socketX = kInstrumentLeft + kBoxWidth;
    const int terminalX = deviceLeft;
    for (size_t i = 0; i < scheme.links.size(); ++i) {
        const int y = kRowTop + int(i) * step;
        painter.setPen(QPen(QColor(0x00, 0x30, 0x90), 2));
        painter.drawLine(socketX + 4, y, terminalX - 4, y);
        DrawSocket(painter, socketX, y, true, QString::fromUtf8(scheme.links[i].socket));
        DrawSocket(painter, terminalX, y, false, QString::fromUtf8(scheme.links[i].terminal));
    }
    painter.setPen(Qt::black);
    painter.drawText(NoteRect(width, height), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(scheme.note));
    return image;
}
