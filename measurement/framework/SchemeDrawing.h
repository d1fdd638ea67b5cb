// The pieces the connection drawings of the scheme steps are made of: the instrument's panel
// blocks, its coaxial sockets and the cables from them, in one set of colours.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace measurement::scheme {

inline const QColor kPanel(206, 212, 218);
inline const QColor kPanelEdge(90, 98, 106);
inline const QColor kCable(178, 34, 34);
inline const QColor kText(20, 20, 20);

// A coaxial socket with its label above it.
void Socket(QPainter& p, QPoint centre, const QString& label);
// A block of the panel with its title.
void Block(QPainter& p, const QRect& r, const QString& title);
// A cable hanging from one point down to another.
void Cable(QPainter& p, QPoint from, QPoint to);

}  // namespace measurement::scheme
