// The pieces the connection pictures of the scheme steps are drawn from: the instrument's
// panel blocks, its coaxial sockets, the cables to the object, and a picture to draw on.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace measurement {

inline const QColor kSchemePanel(206, 212, 218);
inline const QColor kSchemeEdge(90, 98, 106);
inline const QColor kSchemeText(20, 20, 20);

// A white 24-bit picture of the size, and a painter on it with the pictures' font.
QImage BlankScheme(int width, int height);
void PrepareSchemePainter(QPainter& p);

// A coaxial socket with its label above it.
void SchemeSocket(QPainter& p, QPoint centre, const QString& label);
// A block of the panel with its title.
void SchemeBlock(QPainter& p, const QRect& r, const QString& title);
// A cable from a socket down to the object, leaving and reaching its ends upright over `bend`.
void SchemeCable(QPainter& p, QPoint from, QPoint to, int bend = 90);
// The object under test with its text.
void SchemeObject(QPainter& p, const QRect& r, const QString& text);

}  // namespace measurement
