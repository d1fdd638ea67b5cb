// The look of the calibrations' connection schemes, drawn with the utility library's scheme
// pieces: an instrument as a labelled box in the schemes' colour, a socket as a dot with its
// label below, the wires the user plugs in red and the reference instruments' leads in black.
#pragma once

#include "SchemePieces.h"

namespace calibframe {

inline const QColor kSchemeFill(235, 235, 220);
inline const QPen kSchemePen(Qt::black, 2);
inline const QPen kPluggedWirePen(QColor(180, 0, 0), 3);

inline const tessaprim::SSchemeBoxLook kBoxLook{kSchemePen, kSchemeFill, 0, kSchemePen, {}, 0,
                                                Qt::AlignCenter | Qt::TextWordWrap};
inline const tessaprim::SSchemeSocketLook kSocketLook{kSchemePen,           Qt::black, 4, {}, 0, kSchemePen,
                                                      QRect(-40, 6, 80, 14)};

// An instrument's panel with its name in a band `height` high, `top` below the panel's edge.
inline tessaprim::SSchemeBoxLook PanelLook(int top, int height)
{
    return {kSchemePen, kSchemeFill, 0, kSchemePen, QMargins(0, top, 0, 0), height, Qt::AlignCenter};
}

}  // namespace calibframe
