// Two 16-bit values in one 32-bit long: signed coordinates (as the image code stores points)
// and plain words.
#pragma once

#include <QSize>

#include <cstdint>

namespace tessaprim {

// Coordinates from -16384 to 16383 survive UnpackLongTo2Int unchanged.
long Pack2IntToLong(short x, short y);
// high * 65536 + low, as a 32-bit signed value.
long Pack2WordToLong(uint16_t low, uint16_t high);
// (x, y) of Pack2IntToLong.
QSize UnpackLongTo2Int(long packed);

}  // namespace tessaprim
