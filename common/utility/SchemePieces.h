// The pieces every connection scheme of the system is drawn from, each in the look its caller
// gives: the white picture, a box (an instrument, its panel or one of its blocks, the object
// under test) with its title, a socket with its label, a wire along its corners and a cable that
// leaves and reaches its ends upright. The check programs, the measurement wizards and the
// calibrations each keep their own looks and lay their own pictures out.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

class QPainter;

namespace tessaprim {

struct SSchemeBoxLook {
    QPen outline;
    QColor fill;
    qreal cornerRadius = 0;  // 0: square corners
    QPen text;
    // The title's place: the box less the margins, `titleHeight` high from its top (0: down to
    // the bottom margin).
    QMargins titleMargins;
    int titleHeight = 0;
    int titleFlags = Qt::AlignCenter;
    bool boldTitle = false;
};

struct SSchemeSocketLook {
    QPen ring;
    QColor fill;
    int radius = 4;
    QColor core;         // a dot in the ring's centre, drawn with the ring's pen
    int coreRadius = 0;  // 0: none
    QPen text;
    QRect label;  // the label's place, about the socket's centre
    int labelFlags = Qt::AlignCenter;
};

// A white picture of the size.
QImage BlankScheme(int width, int height, QImage::Format format = QImage::Format_RGB888);
// Smooth edges and the pictures' font (the default one unless given).
void PrepareSchemePainter(QPainter& painter, const QFont& font = QFont());

void DrawSchemeBox(QPainter& painter, const SSchemeBoxLook& look, const QRect& box, const QString& title);
void DrawSchemeSocket(QPainter& painter, const SSchemeSocketLook& look, QPoint centre, const QString& label);
// A wire from corner to corner.
void DrawSchemeWire(QPainter& painter, const QPen& pen, const QPolygon& corners);
// A cable from `from` down to `to`, upright at both ends over `bend`.
void DrawSchemeCable(QPainter& painter, const QPen& pen, QPoint from, QPoint to, int bend);

}  // namespace tessaprim
