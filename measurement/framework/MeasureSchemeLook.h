// The look of the measurement wizards' connection pictures, drawn with the utility library's
// scheme pieces: the instrument's grey panel and its blocks, its coaxial sockets with their
// labels above, the red cables down to the object and the object under test.
#pragma once

#include "SchemePieces.h"

#include <QFont>

namespace measurement {

inline const QColor kSchemeEdge(90, 98, 106);
inline const QColor kSchemeText(20, 20, 20);

inline const tessaprim::SSchemeBoxLook kPanelLook{QPen(kSchemeEdge, 2), QColor(206, 212, 218), 8, QPen(kSchemeText)};
inline const tessaprim::SSchemeBoxLook kBlockLook{QPen(kSchemeEdge, 1), QColor(226, 230, 234), 4, QPen(kSchemeText),
                                                  QMargins(4, 4, 4, 0), 0, Qt::AlignHCenter | Qt::AlignTop};
inline const tessaprim::SSchemeBoxLook kObjectLook{QPen(kSchemeEdge, 2), QColor(250, 246, 222), 0, QPen(kSchemeText)};
inline const tessaprim::SSchemeSocketLook kSocketLook{QPen(kSchemeEdge, 2), QColor(240, 240, 240), 11, kSchemeEdge, 3,
                                                      QPen(kSchemeText), QRect(-45, -34, 90, 18)};
inline const QPen kCablePen(QColor(178, 34, 34), 3, Qt::SolidLine, Qt::RoundCap);
// How far below its socket and above the object a cable still runs upright.
inline constexpr int kCableBend = 90;

inline QFont SchemeFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

}  // namespace measurement
