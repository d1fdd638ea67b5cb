// Two 16-bit values in one 32-bit long.
#include "Packing.h"

namespace tessaprim {

namespace {

// Negative coordinates are kept above 16383: -1 becomes 16384, -16384 becomes 32767.
uint16_t PackCoordinate(short value)
{
    return static_cast<uint16_t>(value < 0 ? 16383 - value : value);
}

int UnpackCoordinate(uint16_t value)
{
    // Inverse of PackCoordinate: 16384 gives -1 and 32767 gives -16384.
    return value >= 16384 ? 16383 - value : value;
}

}  // namespace

plat::LONG Pack2IntToLong(short x, short y)
{
    // For x = -1 and y = 2 this is 2 * 65536 + 16384 = 147456.
    int64_t packed = int64_t{static_cast<int16_t>(PackCoordinate(y))} * 65536 +
                     static_cast<int16_t>(PackCoordinate(x));
    return static_cast<plat::LONG>(static_cast<uint32_t>(packed));
}

plat::LONG Pack2WordToLong(uint16_t low, uint16_t high)
{
    // Unsigned arithmetic keeps a high word of 32768 or more from overflowing a signed int.
    return static_cast<plat::LONG>(uint32_t{high} * 65536u + low);
}

QSize UnpackLongTo2Int(plat::LONG packed)
{
    // Unsigned, so the shift brings in zeros instead of the sign.
    uint32_t bits = static_cast<uint32_t>(packed);
    return QSize(UnpackCoordinate(static_cast<uint16_t>(bits & 0xFFFF)),
                 UnpackCoordinate(static_cast<uint16_t>(bits >> 16)));
}

}  // namespace tessaprim
