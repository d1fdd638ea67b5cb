// The scheme's boxes, sockets and lines in the check programs' look.
#include "SchemeDrawing.h"

#include "SchemePieces.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Paints a connection scheme into an image and, separately, measures whether its texts fit. Both
// take the font, the box and label widths and the title and note bands from the same helpers and
// constants, so a text is measured against the place it is drawn in. From top to bottom the
// picture holds the title band, the two boxes with one row per link, and the note band. DrawScheme
// does not call ClippedSchemeTexts; a caller that wants to know of texts that are too long has to
// ask for them.
constexpr int kBoxTop = 48;
constexpr int kNoteHeight = 47;  // below the boxes
constexpr int kInstrumentLeft = 12;
constexpr int kBoxWidth = 180;
constexpr int kRowTop = 90;
constexpr int kLabelWidth = kBoxWidth - 14;  // a socket's name inside its box

int RowStep(size_t rows, int boxBottom)
{
    // The early 0 for no rows or one row also keeps rows - 1 from being zero or wrapping round, as
    // size_t is unsigned. At the default height the boxes end at 228, which leaves 124 pixels:
    // four rows would get 41 and are held to 36, five rows get 31.
    return rows <= 1 ? 0 : std::min(36, int((boxBottom - 14 - kRowTop) / (rows - 1)));
}

// The boxes of the instrument and of the device, and their sockets: a ring on the box's edge
// with its name inside the box.
const tessaprim::SSchemeBoxLook kBox{QPen(Qt::black, 2), QColor(0xF4, 0xF4, 0xEC), 0, QPen(Qt::black, 2),
                                     QMargins(0, 4, 0, 0), 16, Qt::AlignCenter, true};
// The name's rectangle starts at 6 - 180 = -174 and is 166 wide, so it ends 8 pixels short of the
// socket, the mirror of the 8 that kSocketOnLeft starts with. A change of kBoxWidth moves both
// together.
const tessaprim::SSchemeSocketLook kSocketOnRight{QPen(Qt::black, 1), Qt::white, 4, {}, 0, QPen(Qt::black, 1),
                                                  QRect(6 - kBoxWidth, -9, kLabelWidth, 18),
                                                  Qt::AlignRight | Qt::AlignVCenter};
const tessaprim::SSchemeSocketLook kSocketOnLeft{QPen(Qt::black, 1), Qt::white, 4, {}, 0, QPen(Qt::black, 1),
                                                 QRect(8, -9, kLabelWidth, 18), Qt::AlignLeft | Qt::AlignVCenter};
const QPen kLink(QColor(0x00, 0x30, 0x90), 2);

QRect BoxRect(int left, int bottom) { return QRect(left, kBoxTop, kBoxWidth, bottom - kBoxTop); }

QFont SchemeFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

QRect TitleRect(int width) { return QRect(8, 6, width - 16, 36); }
// At height 275 the band runs from 232 for 39 pixels, which leaves 4 pixels free below the boxes
// and 4 above the picture's edge.
QRect NoteRect(int width, int height) { return QRect(8, height - kNoteHeight + 4, width - 16, kNoteHeight - 8); }

// Whether a text laid in its place, wrapped at its words or on one line, stays inside it.
bool Fits(const QFontMetrics& metrics, const QRect& place, const QString& text, bool wrapped)
{
    if (!wrapped)
        return metrics.horizontalAdvance(text) <= place.width() && metrics.height() <= place.height();
    // The text is laid out in a rectangle of the place's width but nearly unlimited height, so the
    // result shows how tall the wrapped text really becomes. The width is tested too, because a
    // single word longer than the line cannot be wrapped.
    const QRect used = metrics.boundingRect(QRect(0, 0, place.width(), 10000), Qt::TextWordWrap, text);
    return used.width() <= place.width() && used.height() <= place.height();
}

}  // namespace

std::vector<std::string> ClippedSchemeTexts(const CSchemeDrawing& scheme, const char* device)
{
    std::vector<std::string> clipped;
    // Font metrics need a running QGuiApplication, so this cannot be called before one exists.
    const QFontMetrics plain(SchemeFont());
    QFont boldFont = SchemeFont();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const auto check = [&](const QFontMetrics& metrics, const QRect& place, const char* text, bool wrapped) {
        if (!Fits(metrics, place, QString::fromUtf8(text), wrapped))
            clipped.emplace_back(text);
    };
    check(plain, TitleRect(scheme.nWidth), scheme.title, true);
    // The sizes here and in the link checks repeat the heights given in kBox and the socket looks
    // (16 and 18), so they have to change along with them.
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
    // At the default width of 500 the device's box starts at 308 and the instrument's ends at 192,
    // which leaves 116 pixels between them for the lines.
    const int deviceLeft = width - 12 - kBoxWidth;
    QImage image = tessaprim::BlankScheme(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    tessaprim::PrepareSchemePainter(painter, SchemeFont());
    painter.drawText(TitleRect(width), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(scheme.title));
    tessaprim::DrawSchemeBox(painter, kBox, BoxRect(kInstrumentLeft, boxBottom), QStringLiteral("Земил-ВЧ"));
    // The model's line takes the pixels from 66 to 79, just above the first socket's name, which
    // starts at 90 - 9 = 81.
    if (newModel)
        painter.drawText(QRect(kInstrumentLeft, kBoxTop + 18, kBoxWidth, 14), Qt::AlignCenter,
                         QStringLiteral("широкополосная модель"));
    tessaprim::DrawSchemeBox(painter, kBox, BoxRect(deviceLeft, boxBottom), QString::fromUtf8(device));

    const int step = RowStep(scheme.links.size(), boxBottom);
    const int socketX = kInstrumentLeft + kBoxWidth;
    const int terminalX = deviceLeft;
    for (size_t i = 0; i < scheme.links.size(); ++i) {
        const int y = kRowTop + int(i) * step;
        // The line stops 4 pixels short of each socket's centre, so it does not run into the ring.
        tessaprim::DrawSchemeWire(painter, kLink, QPolygon({QPoint(socketX + 4, y), QPoint(terminalX - 4, y)}));
        tessaprim::DrawSchemeSocket(painter, kSocketOnRight, QPoint(socketX, y),
                                    QString::fromUtf8(scheme.links[i].socket));
        tessaprim::DrawSchemeSocket(painter, kSocketOnLeft, QPoint(terminalX, y),
                                    QString::fromUtf8(scheme.links[i].terminal));
    }
    // Set again so that the note is black whatever pen the drawing before it left.
    painter.setPen(Qt::black);
    painter.drawText(NoteRect(width, height), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(scheme.note));
    return image;
}
