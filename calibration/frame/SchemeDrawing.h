// The pieces the drawn connection schemes of the calibrations are made of: an instrument as a
// labelled box and a socket as a dot with its label below.
#pragma once

#include <QPainter>

namespace calibframe {

void DrawSchemeBox(QPainter& painter, const QRect& box, const QString& text);
void DrawSchemeSocket(QPainter& painter, QPoint at, const QString& label);

}  // namespace calibframe
