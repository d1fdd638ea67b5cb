// Two 16-bit values in one LONG: signed coordinates (as the image code stores points)
// and plain words.
#pragma once

#include "platform/wintypes.h"

#include <QSize>

#include <cstdint>

namespace tessaprim {

// Coordinates from -16384 to 16383 survive UnpackLongTo2Int unchanged.
plat::LONG Pack2IntToLong(short x, short y);
// high * 65536 + low.
plat::LONG Pack2WordToLong(uint16_t low, uint16_t high);
// (x, y) of Pack2IntToLong.
QSize UnpackLongTo2Int(plat::LONG packed);

}  // namespace tessaprim
